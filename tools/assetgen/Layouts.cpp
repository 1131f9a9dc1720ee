/*
 * Loads the layout files into one flat list of controls, with a map from each reference to its
 * place in that list. The lookup by reference, the walk up through the containers and the list of
 * picture uses all read from these two. Loading stops at the first form or control that occurs
 * twice, so a reference names exactly one control.
 */
#include "Layouts.h"

#include "Error.h"
#include "Json.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

namespace kk::assetgen {

// Tests whether there is an index, not its value: index 0 gives "name(0)".
QString LayoutControl::localName() const {
    return index ? QString("%1(%2)").arg(name).arg(*index) : name;
}

QString LayoutControl::reference() const {
    return form + "." + localName();
}

Layouts Layouts::load(const QString& dir) {
    Layouts result;
    QStringList paths;
    QDirIterator it(dir, {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    // The iterator promises no order; sorting gives the same list and the same error on each run.
    std::sort(paths.begin(), paths.end());

    for (const QString& path : paths) {
        const QJsonObject root = readJsonFile(path).object();
        const QString form = root.value("form").toString();
        // JSON without a form name, or whose root is no object, is passed over silently.
        if (form.isEmpty()) continue;
        if (result.forms_.count(form))
            throw Error(QString("%1: form %2 is also laid out in %3").arg(path, form, result.forms_[form]));
        result.forms_[form] = path;
        result.files_ << path;
        const QJsonArray controls = root.value("controls").toArray();
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QJsonObject c = controls[i].toObject();
            LayoutControl lc;
            lc.form = form;
            lc.name = c.value("name").toString();
            // Counts from zero: the third control is reported as 2.
            if (lc.name.isEmpty()) throw Error(QString("%1: control %2 has no name").arg(path).arg(i));
            if (c.value("index").isDouble()) lc.index = c.value("index").toInt();
            lc.kind = c.value("kind").toString();
            lc.container = c.value("container").toString();
            lc.rect = QRect(c.value("left").toInt(), c.value("top").toInt(), c.value("width").toInt(),
                            c.value("height").toInt());
            lc.picture = c.value("picture").toString();
            lc.stretch = c.value("stretch").toBool();
            // The key matches in any letter case; without it the default of 1 stays.
            const QJsonObject settings = c.value("settings").toObject();
            for (auto s = settings.begin(); s != settings.end(); ++s)
                if (s.key().compare("Style", Qt::CaseInsensitive) == 0) lc.tpcStyle = s.value().toInt();
            const QString ref = lc.reference();
            if (result.byRef_.count(ref)) throw Error(QString("%1: control %2 appears twice").arg(path, ref));
            // The size before push_back is the place the control is about to get. A position,
            // unlike a pointer, survives the vector's growth.
            result.byRef_[ref] = result.controls_.size();
            result.controls_.push_back(lc);
        }
    }
    return result;
}

// Tells a missing form from a misspelt control in its message. The reference returned is valid as
// long as this object.
const LayoutControl& Layouts::control(const QString& reference) const {
    const auto it = byRef_.find(reference);
    if (it == byRef_.end()) {
        const QString form = reference.section('.', 0, 0);
        if (!hasForm(form))
            throw Error(QString("no layout for form '%1' (needed for %2)").arg(form, reference));
        throw Error(QString("unknown control '%1'").arg(reference));
    }
    return controls_[it->second];
}

// Adds the corner of each container on the way up; the size stays. A control at (100, 50) in a
// frame at (1000, 200) gives (1100, 250).
QRect Layouts::formRect(const QString& reference) const {
    const LayoutControl* c = &control(reference);
    QRect r = c->rect;
    int depth = 0;
    while (!c->container.isEmpty()) {
        // Ends the walk when containers name each other; nesting deeper than 32 is refused as
        // well.
        if (++depth > 32) throw Error(QString("container loop at '%1'").arg(reference));
        c = &control(c->form + "." + c->container);
        r.translate(c->rect.topLeft());
    }
    return r;
}

std::vector<PictureUse> Layouts::pictureUses() const {
    std::vector<PictureUse> uses;
    for (const LayoutControl& c : controls_)
        if (!c.picture.isEmpty()) uses.push_back({c.picture, c.reference()});
    return uses;
}

} // namespace kk::assetgen
