#pragma once
// The one widget of a loaded form: paints the control tree scaled into the window and does its own
// hit testing, so that stacking, see-through pixels and scaling follow the form's rules.

#include "platform/Control.h"
#include "platform/Mapper.h"

#include <QRegion>
#include <QWidget>
#include <future>

namespace kk {

class Control;
class Form;

class FormWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit FormWindow(Form& form);

    [[nodiscard]] Mapper mapper() const { return Mapper::forWindow(QSizeF(size())); }
    // Makes the back buffer for the window's present size now, and has its memory touched on a
    // thread of its own while the controls are made: the first paint otherwise waits while the
    // kernel hands the buffer over page by page (8 ms at 1920x1080). Only where no other window
    // holds a buffer (two are never held at once).
    void makeBackBufferAhead();
    // Fills the screen it is on: maximised with a window manager, the available geometry without.
    void showFullScreenArea();
    void bringToTop();
    [[nodiscard]] Control* pressed() const { return pressed_.get(); }
    void forget(const Control* c);
    // A manual drag of this control from the last press until the button is released.
    void beginDrag(Control& c);
    [[nodiscard]] Control* dragged() const { return dragged_.get(); }
    // Where the drag outline stands now (form twips; empty when no drag goes on).
    [[nodiscard]] QRectF dragOutline() const;
    // Schedules a repaint of this part of the form (twips).
    void invalidate(const QRectF& formTwips);
    // Paints at once every part that has changed since the last paint (what has not changed is on
    // the screen already). A full repaint of a large window costs milliseconds, which a glide of
    // 20 steps would add to its pauses; the parts that change are a small fraction of it.
    void repaintChanged();
    // Puts what the form shows on the screen before the caller goes on: a handler that blocks next
    // (a sound played to its end, a pause, a glide) leaves nothing else to draw it. A window just
    // shown is waited for until the window system shows it (bounded; input that arrives meanwhile
    // stays queued for the event loop, in its order), then the changed parts are painted and handed
    // to the window system.
    void present();
    // The whole window is to be painted by the next present() (it was raised over other windows).
    void invalidateAll();
    // A window that cannot be seen (another window of the game fills the screen over it, or it is
    // hidden) lets go of its back buffer, 8 MB at 1920x1080, and paints nothing; uncovered, it
    // gets the buffer back and is painted whole at once, before what covered it goes away.
    void setCovered(bool covered);
    [[nodiscard]] bool covered() const { return covered_; }
    // The window in front fills this one's place (as every window of the game fills the screen).
    [[nodiscard]] bool coveredByAnother() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void waitUntilExposed();
    // Waits for the back buffer's memory to be touched: before the buffer may change.
    void backBufferReady();
    void dropBackBuffer();
    void frontChanged();
    [[nodiscard]] Control* hit(QPointF devicePos) const;
    // This window still belongs to a loaded form: one left from before an unload (Qt deletes it
    // later) handles no more input, whether or not the form has been loaded again meanwhile.
    [[nodiscard]] bool live() const;
    void activateFromUser();
    Form& form_;
    void moveDragOutline(QPointF pointerTwips);
    // Read as none once the control is gone: a handler may unload the form between a press and
    // its release, and load it again with new controls.
    ControlRef pressed_;
    QPointF pressTwips_; // the pointer at the last press, form twips
    ControlRef dragged_;
    QPointF dragGrab_;    // the pointer's offset inside the dragged control at the press
    QPointF dragPointer_; // the pointer now, form twips
    bool afterDoubleClick_ = false;
    QRegion changed_;           // device pixels, painted by the next paint event
    bool gaveUpExpose_ = false; // shown, but the window system did not show it in time
    bool covered_ = false;
    bool watchingExposure_ = false;
    std::future<void> touching_; // the back buffer's memory, made ahead (destroyed first)
};

} // namespace kk
