/*
 * Turns a form's JSON text into a FormLayout. loadLayout fetches the text from the program's
 * built-in resources and hands it to parseLayout, which reads the form's own settings and passes
 * each entry of "controls" to parseControl. There the types of the known keys are checked before
 * most values are read, because the Qt getters used afterwards quietly return a default for a
 * wrong type. Nothing is shared between calls, and a fault leaves as an exception, so a caller
 * never receives a half-filled layout.
 */
#include "platform/Layout.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <stdexcept>

namespace kk {

namespace {

// The fallback stands in for a missing key and for a value that is not a string. An empty string
// that is present is returned as it is.
std::string str(const QJsonObject& o, const char* key, const std::string& fallback = {}) {
    const auto v = o.value(QLatin1String(key));
    return v.isString() ? v.toString().toStdString() : fallback;
}

// The match is exact, capitals included. An entry without a kind arrives here as an empty string
// and throws too, so the Label default in ControlSpec never stands in for a forgotten kind.
ControlKind kindFrom(const std::string& kind, const std::string& where) {
    static const std::pair<const char*, ControlKind> kinds[] = {{"frame", ControlKind::Frame},
                                                                {"label", ControlKind::Label},
                                                                {"textbox", ControlKind::TextBox},
                                                                {"button", ControlKind::Button},
                                                                {"image", ControlKind::Image},
                                                                {"picturebox", ControlKind::PictureBox},
                                                                {"shape", ControlKind::Shape},
                                                                {"timer", ControlKind::Timer},
                                                                {"transpicture", ControlKind::TransPicture}};
    for (const auto& [name, k] : kinds)
        if (kind == name) return k;
    throw std::runtime_error(where + ": unknown control kind '" + kind + "'");
}

// Keeps "not given" apart from "given but unreadable": an absent key yields nothing, so the caller
// can pick a default or store the absence, while text that parseColor refuses throws.
std::optional<Color> colorAt(const QJsonObject& o, const char* key, const std::string& where) {
    const auto v = o.value(QLatin1String(key));
    if (v.isUndefined()) return std::nullopt;
    const auto c = parseColor(v.toString().toStdString());
    if (!c) throw std::runtime_error(where + ": bad colour in '" + key + "'");
    return c;
}

// A key of the wrong type would otherwise read as 0 or empty without a word: a layout typo
// must fail loudly, naming the control and the key.
void checkTypes(const QJsonObject& o, const std::string& where) {
    enum class T { Number, String, Bool, Object };
    static const std::pair<const char*, T> known[] = {
        {"name", T::String},        {"index", T::Number},       {"kind", T::String},
        {"container", T::String},   {"left", T::Number},        {"top", T::Number},
        {"width", T::Number},       {"height", T::Number},      {"visible", T::Bool},
        {"enabled", T::Bool},       {"caption", T::String},     {"backColor", T::String},
        {"foreColor", T::String},   {"transparent", T::Bool},   {"border", T::Number},
        {"font", T::Object},        {"alignment", T::String},   {"wordWrap", T::Bool},
        {"autoSize", T::Bool},      {"picture", T::String},     {"stretch", T::Bool},
        {"shape", T::String},       {"borderColor", T::String}, {"borderWidth", T::Number},
        {"borderStyle", T::Number}, {"fillColor", T::String},   {"fillSolid", T::Bool},
        {"interval", T::Number},    {"settings", T::Object},    {"shrinkToFit", T::Bool}};
    // Only keys in the table are looked up, so an unknown key passes without an error and stays
    // readable through the control's raw entry. A JSON null is not undefined and therefore counts
    // as a wrong type.
    for (const auto& [key, type] : known) {
        const auto v = o.value(QLatin1String(key));
        if (v.isUndefined()) continue;
        const bool ok = (type == T::Number && v.isDouble()) || (type == T::String && v.isString()) ||
                        (type == T::Bool && v.isBool()) || (type == T::Object && v.isObject());
        if (!ok) throw std::runtime_error(where + ": '" + key + "' has the wrong type");
    }
}

// "Frame1(1)" -> ("Frame1", 1)
void splitContainer(const std::string& text, std::string& name, int& index) {
    const auto open = text.find('(');
    if (open == std::string::npos || text.back() != ')') {
        name = text;
        index = -1;
        return;
    }
    name = text.substr(0, open);
    // For "Frame1(1)", open is 6 and the size is 9, so the text taken starts at 7 and is 9 - 6 - 2
    // = 1 character long: "1".
    index = std::stoi(text.substr(open + 1, text.size() - open - 2));
}

ControlSpec parseControl(const QJsonObject& o, const FormLayout& form, const std::string& where) {
    ControlSpec c;
    c.raw = o;
    c.name = str(o, "name");
    if (c.name.empty()) throw std::runtime_error(where + ": control without a name");
    // Read before the type check because the error prefix below needs it; a wrong type gives -1
    // here and is then refused by checkTypes.
    c.index = o.value("index").toInt(-1);
    const std::string at = where + ": " + c.name + (c.index >= 0 ? "(" + std::to_string(c.index) + ")" : "");
    checkTypes(o, at);
    c.kind = kindFrom(str(o, "kind"), at);
    if (o.contains("container")) splitContainer(str(o, "container"), c.container, c.containerIndex);
    c.left = o.value("left").toDouble();
    c.top = o.value("top").toDouble();
    c.width = o.value("width").toDouble();
    c.height = o.value("height").toDouble();
    c.visible = o.value("visible").toBool(true);
    c.enabled = o.value("enabled").toBool(true);
    c.caption = str(o, "caption");
    // Stays optional, like transparent and border below, so that whoever builds the control can
    // tell an absent setting from one that equals a default. The other colours fall back to 0.
    c.backColor = colorAt(o, "backColor", at);
    c.foreColor = colorAt(o, "foreColor", at).value_or(0);
    if (o.contains("transparent")) c.transparent = o.value("transparent").toBool();
    if (o.contains("border")) c.border = o.value("border").toInt();
    if (o.contains("font")) {
        const auto f = o.value("font").toObject();
        // Each font key that is absent keeps the value FontSpec starts with, so an entry may give
        // just a size.
        c.font.name = str(f, "name", c.font.name);
        c.font.size = f.value("size").toDouble(c.font.size);
        c.font.bold = f.value("bold").toBool(false);
        c.font.italic = f.value("italic").toBool(false);
    }
    const std::string align = str(o, "alignment", "left");
    // Any word other than "center" or "right" ends up as 0, left.
    c.alignment = align == "center" ? 2 : align == "right" ? 1 : 0;
    c.wordWrap = o.value("wordWrap").toBool(false);
    c.autoSize = o.value("autoSize").toBool(false);
    c.shrinkToFit = o.value("shrinkToFit").toBool(false);
    c.picture = str(o, "picture");
    c.stretch = o.value("stretch").toBool(false);
    c.shape = str(o, "shape", "rectangle");
    c.borderColor = colorAt(o, "borderColor", at).value_or(0);
    c.borderWidth = o.value("borderWidth").toInt(1);
    c.borderStyle = o.value("borderStyle").toInt(1);
    c.fillColor = colorAt(o, "fillColor", at).value_or(0);
    c.fillSolid = o.value("fillSolid").toBool(false);
    c.interval = o.value("interval").toInt(0);
    c.settings = o.value("settings").toObject();
    (void)form;
    return c;
}

} // namespace

FormLayout parseLayout(const QByteArray& json, const std::string& sourceName) {
    QJsonParseError err{};
    const auto doc = QJsonDocument::fromJson(json, &err);
    // Text that fails to parse gives a null document; a top-level array parses but is refused as
    // well.
    if (doc.isNull() || !doc.isObject())
        throw std::runtime_error(sourceName + ": not a layout (" + err.errorString().toStdString() + ")");
    const auto o = doc.object();
    FormLayout f;
    f.form = str(o, "form");
    f.caption = str(o, "caption");
    f.backColor = colorAt(o, "backColor", sourceName).value_or(kButtonFace);
    f.designWidth = o.value("designWidth").toDouble(12000);
    f.designHeight = o.value("designHeight").toDouble(9000);
    f.titleBar = o.value("titleBar").toBool(true);
    f.minButton = o.value("minButton").toBool(false);
    f.maxButton = o.value("maxButton").toBool(false);
    // A missing "controls" key gives an empty array, hence a form without controls.
    const auto controls = o.value("controls").toArray();
    f.controls.reserve(static_cast<std::size_t>(controls.size()));
    // Entries keep their order in the file. One that is not an object becomes an empty object,
    // which parseControl rejects for having no name.
    for (const auto& entry : controls)
        f.controls.push_back(parseControl(entry.toObject(), f, sourceName));
    return f;
}

FormLayout loadLayout(const std::string& form) {
    const QString path = QStringLiteral(":/layouts/%1.json").arg(QString::fromStdString(form));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no layout for form " + form);
    return parseLayout(file.readAll(), form + ".json");
}

} // namespace kk
