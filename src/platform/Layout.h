#pragma once
// A form's layout, read from its JSON file (docs/LAYOUTS.md): the form's own settings and its
// controls in layout order. Pure data; the form builds its controls from it on every load.

#include "platform/Color.h"
#include "platform/Fonts.h"

#include <QJsonObject>
#include <optional>
#include <string>
#include <vector>

namespace kk {

enum class ControlKind { Frame, Label, TextBox, Button, Image, PictureBox, Shape, Timer, TransPicture };

struct ControlSpec {
    std::string name;
    int index = -1; // -1: not part of a control array
    ControlKind kind = ControlKind::Label;
    std::string container; // empty: the form
    int containerIndex = -1;
    double left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool enabled = true;
    std::string caption;
    std::optional<Color> backColor;
    Color foreColor = 0;
    std::optional<bool> transparent;
    std::optional<int> border;
    FontSpec font;
    int alignment = 0; // 0 left, 1 right, 2 centre
    bool wordWrap = false;
    bool autoSize = false;
    bool shrinkToFit = false; // label: a caption too long for the area is drawn smaller
    std::string picture;
    bool stretch = false;
    std::string shape = "rectangle";
    Color borderColor = 0;
    int borderWidth = 1;
    int borderStyle = 1;
    Color fillColor = 0;
    bool fillSolid = false;
    int interval = 0;
    QJsonObject settings; // stored settings of a transparent picture control
    QJsonObject raw;      // the whole entry, for kinds that read more
};

struct FormLayout {
    std::string form;
    std::string caption;
    Color backColor = kButtonFace;
    double designWidth = 12000, designHeight = 9000;
    bool titleBar = true;
    bool minButton = false;
    bool maxButton = false;
    std::vector<ControlSpec> controls;
};

// Parses one layout document; throws std::runtime_error naming the file and the entry at fault.
FormLayout parseLayout(const QByteArray& json, const std::string& sourceName);
// The layout built into the program (":/layouts/<form>.json").
FormLayout loadLayout(const std::string& form);

} // namespace kk
