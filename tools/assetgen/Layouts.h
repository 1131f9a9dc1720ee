#pragma once
// The screen layouts as the generator needs them: where every control lies on its form, and
// which picture each control shows. Positions are in twips, as in the layout files.

#include <QRect>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace kk::assetgen {

struct LayoutControl {
    QString form;
    QString name;
    std::optional<int> index;
    QString kind;
    QString container; // "" = the form; "Frame1" or "Frame1(1)"
    QRect rect;        // twips, relative to the container
    QString picture;
    bool stretch = false;
    int tpcStyle = 1; // transpicture "Style" setting (0 natural, 1 tiled, 2 stretched)

    // "frmOPGAVE0004.lblANTWOORD(3)"
    QString reference() const;
    // "lblANTWOORD(3)"
    QString localName() const;
};

struct PictureUse {
    QString picture;
    QString usedBy; // control reference
};

class Layouts {
  public:
    // Reads every *.json below dir that has a "form" key.
    static Layouts load(const QString& dir);

    // Rectangle of a control on its form, in twips, after adding up its containers.
    // Throws Error for an unknown control.
    QRect formRect(const QString& reference) const;
    bool hasForm(const QString& form) const { return m_forms.count(form) != 0; }
    bool hasControl(const QString& reference) const { return m_byRef.count(reference) != 0; }
    const LayoutControl& control(const QString& reference) const;

    // Every picture use, in file order (forms sorted by name), for the missing-recipe check.
    std::vector<PictureUse> pictureUses() const;
    const std::vector<LayoutControl>& controls() const { return m_controls; }
    QStringList files() const { return m_files; }

  private:
    std::vector<LayoutControl> m_controls;
    std::map<QString, std::size_t> m_byRef;
    std::map<QString, QString> m_forms; // form -> file
    QStringList m_files;
};

} // namespace kk::assetgen
