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
    [[nodiscard]] QString reference() const;
    // "lblANTWOORD(3)"
    [[nodiscard]] QString localName() const;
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
    [[nodiscard]] QRect formRect(const QString& reference) const;
    [[nodiscard]] bool hasForm(const QString& form) const { return forms_.count(form) != 0; }
    [[nodiscard]] bool hasControl(const QString& reference) const { return byRef_.count(reference) != 0; }
    [[nodiscard]] const LayoutControl& control(const QString& reference) const;

    // Every picture use, in file order (forms sorted by name), for the missing-recipe check.
    [[nodiscard]] std::vector<PictureUse> pictureUses() const;
    [[nodiscard]] const std::vector<LayoutControl>& controls() const { return controls_; }
    [[nodiscard]] QStringList files() const { return files_; }

  private:
    std::vector<LayoutControl> controls_;
    std::map<QString, std::size_t> byRef_;
    std::map<QString, QString> forms_; // form -> file
    QStringList files_;
};

} // namespace kk::assetgen
