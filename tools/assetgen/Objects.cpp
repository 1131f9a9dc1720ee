/*
 * Paints a recipe, a background plus a JSON list of objects, with QPainter. drawRecipe scales the
 * recipe into a target, resolves each object's rectangle and looks up its "draw" word in one table
 * of functions, which read their options from the JSON and hand over to the drawing code. The
 * entries "picture" and "crop" come back into drawRecipe one level deeper, and a limit on that
 * depth ends endless nesting. renderRecipe and renderObjects wrap this in an image of their own. A
 * per-thread flag, held by LinesOnly, reaches some table entries without being passed through the
 * calls.
 */
#include "Objects.h"

#include "Balls.h"
#include "BeachPuzzle.h"
#include "Children.h"
#include "Computer.h"
#include "Dog.h"
#include "Error.h"
#include "Goal.h"
#include "Json.h"
#include "Layouts.h"
#include "Lettering.h"
#include "NamedThings.h"
#include "Outfits.h"
#include "Painting.h"
#include "Pencil.h"
#include "Placement.h"
#include "Playground.h"
#include "Recipes.h"
#include "SummerThings.h"
#include "Svg.h"
#include "Things.h"
#include "Uncoloured.h"
#include "WhiteDrawing.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLinearGradient>
#include <algorithm>
#include <functional>
#include <map>

namespace kk::assetgen {

namespace {

// Set while an uncoloured drawing takes the lines of its figure: OpenMoji pictures then give only
// their outlines, so that a dark accessory (a top hat, sunglasses) does not pass for a line.
thread_local bool gLinesOnly = false;

// "#EA5A47" or "#e5a" as OpenMoji writes its colours: "#ea5a47".
QString normalColor(const QString& text, const QString& where) {
    // HexRgb leaves out alpha, so keys that differ only in case or alpha become the same text; the
    // svg entry's emplace then keeps the first of them.
    return parseColor(text, where + " (recolor)").name(QColor::HexRgb).toLower();
}

// What a table entry gets besides its JSON and rectangle. It holds studio by reference and is
// built afresh for each object, so an entry must not keep it after returning. place.where names
// the picture and object for error messages.
struct ObjectContext {
    const Studio& studio;
    PlaceContext place;
    // Nesting level of the recipe this object belongs to, 0 for the outermost.
    int depth;
};

using DrawFn = std::function<void(QPainter&, const QJsonObject&, const QRectF&, const ObjectContext&)>;

// A string gives one colour and an array of two gives a gradient. A missing key, or a value of
// another type such as a number, gives the fallback. The direction is read from the key with
// "Direction" added, so "fill" goes with "fillDirection", and a word other than "across" means top
// to bottom.
QBrush brushParam(const QJsonObject& o, const QString& key, const QRectF& rect, const QBrush& fallback,
                  const QString& where) {
    const QJsonValue v = o.value(key);
    if (v.isString()) return parseColor(v.toString(), where);
    if (v.isArray()) {
        const QJsonArray a = v.toArray();
        if (a.size() != 2) throw Error(where + ": a gradient is [top colour, bottom colour]");
        const bool across = o.value(key + "Direction").toString() == "across";
        QLinearGradient g(rect.topLeft(), across ? rect.topRight() : rect.bottomLeft());
        g.setColorAt(0, parseColor(a[0].toString(), where));
        g.setColorAt(1, parseColor(a[1].toString(), where));
        return g;
    }
    return fallback;
}

// A missing key or a value that is no array reads as an empty list and throws, so callers may use
// front() on the result without a check.
std::vector<QColor> colorList(const QJsonObject& o, const QString& key, const QString& where) {
    std::vector<QColor> colours;
    for (const QJsonValue v : o.value(key).toArray())
        colours.push_back(parseColor(v.toString(), where));
    if (colours.empty()) throw Error(where + ": \"" + key + "\" must list at least one colour");
    return colours;
}

// The font falls back to TextStyle's own default; the other fallbacks are set here, with bold on
// unless the recipe turns it off.
TextStyle textStyle(const QJsonObject& o, const QString& where) {
    TextStyle s;
    s.family = string(o, "font", s.family);
    s.pixelSize = number(o, "size", 0);
    s.bold = boolean(o, "bold", true);
    s.color = colorParam(o, "color", Qt::black, where);
    s.outline = colorParam(o, "outline", kInk, where);
    s.outlineWidth = number(o, "outlineWidth", 0);
    s.align = string(o, "align", "center");
    s.letterSpacing = number(o, "letterSpacing", 0);
    return s;
}

// The part of another recipe from `from` (its pixels), the size of the place, put at the place's
// top-left: the other picture is rendered whole at the resolution it lands on and its pixels are
// copied, so that a cut-out equals the picture it was cut from pixel for pixel.
void drawCrop(QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext& c) {
    const QString id = string(o, "id");
    const PictureRecipe* other = c.studio.recipes.find(id);
    if (!other) throw Error(QString("no recipe for picture '%1'").arg(id));
    const QJsonArray from = o.value("from").toArray();
    if (from.size() != 2) throw Error("\"from\" is [x, y], the top-left of the part in the other picture");
    // One factor serves both directions, so the painter must be scaled evenly and not rotated
    // here. At density 2 a picture of 400 by 300 is rendered at 800 by 600.
    const double scale = p.transform().m11();
    const QSize size((QSizeF(other->size) * scale).toSize());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // q starts without a transform, so the scale goes in through the target size. It ends with
        // this block, before the image is read below.
        QPainter q(&image);
        q.setRenderHint(QPainter::Antialiasing);
        q.setRenderHint(QPainter::TextAntialiasing);
        q.setRenderHint(QPainter::SmoothPixmapTransform);
        drawRecipe(q, *other, QRectF(QPointF(0, 0), QSizeF(size)), c.studio, c.depth + 1);
    }
    const QRectF device = p.transform().mapRect(r);
    // "from" counts in the other picture's own pixels and is scaled to match the rendered image,
    // while the size is taken from the device rectangle, so nothing is resampled in size. With
    // from [40, 30] and a place of 100 by 50 at scale 2, the source is 200 by 100 at (80, 60).
    const QRectF source(QPointF(from[0].toDouble(), from[1].toDouble()) * scale, device.size());
    p.save();
    // device is already in device pixels; with the old transform still set it would be scaled a
    // second time.
    p.resetTransform();
    // Source replaces what lies below, alpha included, where the usual mode would blend
    // half-transparent edge pixels with it.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(device.topLeft(), image, source);
    p.restore();
}

void drawShape(QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext& c) {
    const QString kind = o.value("draw").toString();
    QPainterPath path;
    if (kind == "ellipse") {
        path.addEllipse(r);
    } else if (kind == "roundRect") {
        // Without "radius" the corners take a quarter of the shorter side: 10 for a place of 80 by
        // 40.
        const double radius = number(o, "radius", std::min(r.width(), r.height()) / 4);
        path.addRoundedRect(r, radius, radius);
    } else {
        path.addRect(r);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Without "fill" the inside stays unpainted, and without "outline" the width passed is 0.
    fillAndOutline(p, path, brushParam(o, "fill", r, Qt::NoBrush, c.place.where), number(o, "outline", 0));
    p.restore();
}

// The table is built once, on the first call, and its functions capture nothing: what they need
// comes in as arguments or from gLinesOnly. A new kind of object needs only an entry here; the
// lookup in drawRecipe and the list in its error message follow from it.
const std::map<QString, DrawFn>& drawers() {
    static const std::map<QString, DrawFn> table = {
        {"rect", drawShape},
        {"roundRect", drawShape},
        {"ellipse", drawShape},
        {"crop", drawCrop},
        {"beachPuzzle",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext&) {
             drawBeachPuzzle(p, r, static_cast<int>(number(o, "variant", 0)), string(o, "layer", "all"));
         }},
        {"svg",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext& c) {
             p.save();
             p.setRenderHint(QPainter::Antialiasing);
             p.setRenderHint(QPainter::SmoothPixmapTransform);
             std::map<QString, QString> recolor;
             const QJsonObject swaps = o.value("recolor").toObject();
             for (auto it = swaps.begin(); it != swaps.end(); ++it)
                 recolor.emplace(normalColor(it.key(), c.place.where), it.value().toString());
             // gLinesOnly wins over the style in the recipe, so a LinesOnly further up the call
             // chain works on nested pictures too.
             c.studio.openMoji.draw(p, string(o, "emoji"), gLinesOnly ? "black" : string(o, "style", "color"), r,
                                    boolean(o, "mirror", false), recolor);
             p.restore();
         }},
        {"picture",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext& c) {
             const QString id = string(o, "id");
             const PictureRecipe* other = c.studio.recipes.find(id);
             if (!other) throw Error(QString("no recipe for picture '%1'").arg(id));
             // Keep the other picture's proportions inside the place.
             const double scale =
                 std::min(r.width() / other->size.width(), r.height() / other->size.height());
             // The smaller ratio makes both sides fit. A picture of 400 by 300 in a place of 200
             // by 200 gets 0.5 rather than 0.67, becomes 200 by 150 and is centred with 25 free
             // above and below.
             const QSizeF s = QSizeF(other->size) * scale;
             const QRectF target(r.center().x() - s.width() / 2, r.center().y() - s.height() / 2, s.width(),
                                 s.height());
             drawRecipe(p, *other, target, c.studio, c.depth + 1);
         }},
        {"whiteDrawing",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext& c) {
             const QString id = string(o, "id");
             const PictureRecipe* figure = c.studio.recipes.find(id);
             if (!figure) throw Error(QString("no recipe for picture '%1'").arg(id));
             // Only the top-left of the place is handed on; its width and height have no effect
             // here.
             drawWhiteDrawing(p, *figure, r.topLeft(), c.studio, c.depth);
         }},
        {"dog",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext& c) {
             // The look starts with its own defaults, and an option left out of the JSON keeps
             // them. A "facing" other than "left" counts as right.
             DogLook look;
             look.pose = string(o, "pose", look.pose);
             look.facingLeft = string(o, "facing", "right") == "left";
             look.carry = string(o, "carry");
             look.pawUp = boolean(o, "pawUp", false);
             look.signText = string(o, "sign", look.signText);
             look.fur = colorParam(o, "fur", look.fur, c.place.where);
             look.patch = colorParam(o, "patch", look.patch, c.place.where);
             look.collar = colorParam(o, "collar", look.collar, c.place.where);
             drawDog(p, r, look, string(o, "align", "bottom"));
         }},
        {"child",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext& c) {
             ChildLook look;
             // Resolved only when given, so that the look otherwise keeps its own default. It uses
             // the same context as the object's rectangle.
             if (o.contains("handAt")) look.handAt = resolvePoint(o.value("handAt"), c.place);
             look.who = string(o, "who", look.who);
             look.pose = string(o, "pose", look.pose);
             look.facingLeft = string(o, "facing", "right") == "left";
             drawChild(p, r, look, string(o, "align", "bottom"));
         }},
        {"computer",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext& c) {
             drawComputer(p, r, colorParam(o, "hat", Qt::black, c.place.where));
         }},
        {"mousePhoto", [](QPainter& p, const QJsonObject&, const QRectF& r,
                          const ObjectContext&) { drawMousePhoto(p, r); }},
        {"loudspeaker", [](QPainter& p, const QJsonObject&, const QRectF& r,
                           const ObjectContext&) { drawLoudspeaker(p, r); }},
        {"hammock",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext& c) {
             drawHammock(p, r, string(o, "layer"),
                         colorParam(o, "cloth", QColor(0xE0, 0x3A, 0x3A), c.place.where));
         }},
        {"saintNicholas", [](QPainter& p, const QJsonObject&, const QRectF& r,
                             const ObjectContext&) { drawSaintNicholas(p, r); }},
        {"snowman",
         [](QPainter& p, const QJsonObject&, const QRectF& r, const ObjectContext&) { drawSnowman(p, r); }},
        {"dogBasket",
         [](QPainter& p, const QJsonObject&, const QRectF& r, const ObjectContext&) { drawDogBasket(p, r); }},
        {"laughingFace",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext&) {
             drawLaughingFace(p, r, gLinesOnly || string(o, "style", "color") == "black");
         }},
        {"planks",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext&) {
             drawPlanks(p, r, gLinesOnly || string(o, "style", "color") == "black");
         }},
        {"goal",
         [](QPainter& p, const QJsonObject&, const QRectF& r, const ObjectContext&) { drawGoal(p, r); }},
        {"pencil", [](QPainter& p, const QJsonObject& o, const QRectF& r,
                      const ObjectContext&) { drawPencil(p, r, string(o, "style", "color") == "black"); }},
        {"playground",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext&) {
             // A style other than "color" passes false here, whereas the entries above compare
             // with "black".
             drawPlayground(p, string(o, "piece"), r, string(o, "style", "color") == "color");
         }},
        {"tower",
         [](QPainter& p, const QJsonObject&, const QRectF& r, const ObjectContext&) { drawTower(p, r); }},
        {"stick",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext&) {
             drawStick(p, r, string(o, "direction", "up"), number(o, "width", 5));
         }},
        {"bone",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext&) {
             p.save();
             p.setRenderHint(QPainter::Antialiasing);
             // The default follows the height of the place: 21 for a height of 50. Both end points
             // lie at mid-height, 2 in from the sides.
             const double thickness = number(o, "thickness", r.height() * 0.42);
             const double pad = 2;
             drawBone(p, QPointF(r.left() + pad, r.center().y()), QPointF(r.right() - pad, r.center().y()),
                      thickness, number(o, "outline", 2), boolean(o, "bitten", false));
             p.restore();
         }},
        {"beachBall",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext& c) {
             const auto panels = colorList(o, "panels", c.place.where);
             // Without "centre" the middle takes the first panel colour; colorList has made sure
             // there is one.
             drawBeachBall(p, r, panels, colorParam(o, "centre", panels.front(), c.place.where),
                           static_cast<int>(number(o, "count", 6)));
         }},
        {"text",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext& c) {
             drawText(p, r, string(o, "text"), textStyle(o, c.place.where));
         }},
        {"rainbowText",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext& c) {
             drawRainbowText(p, r, string(o, "text"), colorList(o, "colors", c.place.where),
                             textStyle(o, c.place.where));
         }},
        {"dressedChild",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext&) {
             Outfit outfit;
             outfit.who = string(o, "who", outfit.who);
             outfit.dress = string(o, "dress", outfit.dress);
             outfit.trousers = string(o, "trousers", outfit.trousers);
             outfit.cap = boolean(o, "cap", false);
             drawDressedChild(p, r, outfit);
         }},
        {"dogAtTable",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext&) {
             // The list may have the wrong length at this point, or be empty when the key is
             // missing; drawDogAtTable rejects all but two pieces.
             QStringList cutlery;
             for (const QJsonValue v : o.value("cutlery").toArray())
                 cutlery << v.toString();
             drawDogAtTable(p, r, cutlery);
         }},
        {"uncoloured",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext& c) {
             const QString id = string(o, "id");
             const PictureRecipe* other = c.studio.recipes.find(id);
             if (!other) throw Error(QString("no recipe for picture '%1'").arg(id));
             drawUncoloured(p, *other, r, c.studio, c.depth);
         }},
        {"bather",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext& c) {
             BatherLook look;
             look.who = string(o, "who", look.who);
             look.hair = colorParam(o, "hair", look.hair, c.place.where);
             look.bow = boolean(o, "bow", false);
             look.suit = string(o, "suit", look.suit);
             look.suitColor = colorParam(o, "suitColor", look.suitColor, c.place.where);
             look.stripes = boolean(o, "stripes", false);
             drawBather(p, r, look);
         }},
        {"beachDog",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext& c) {
             BeachDogLook look;
             look.scarf = colorParam(o, "scarf", look.scarf, c.place.where);
             look.sunglasses = boolean(o, "sunglasses", false);
             look.mouthOpen = boolean(o, "mouthOpen", false);
             drawBeachDog(p, r, look);
         }},
        {"tent",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext& c) {
             drawTent(p, r, colorParam(o, "cloth", Qt::yellow, c.place.where),
                      boolean(o, "openingRight", false));
         }},
        {"sailboat",
         [](QPainter& p, const QJsonObject& o, const QRectF& r, const ObjectContext& c) {
             drawSailboat(p, r, colorParam(o, "hull", Qt::white, c.place.where),
                          colorParam(o, "sail", Qt::white, c.place.where));
         }},
    };
    return table;
}

// The names come out in the map's sorted order.
QString kindList() {
    QStringList names;
    for (const auto& [name, fn] : drawers())
        names << name;
    return names.join(", ");
}

void fillBackground(QPainter& p, const PictureRecipe& recipe, const QRectF& full) {
    const QJsonValue& bg = recipe.background;
    // Leaves what is already on the painter, so a transparent picture inside another lets the
    // outer one show through.
    if (bg.isString() && bg.toString() == "transparent") return;
    // Reshapes the background so that brushParam can read it: {"gradient": [a, b], "direction":
    // "across"} becomes {"fill": [a, b], "fillDirection": "across"}. An object without "gradient"
    // leaves "fill" unset, which gives NoBrush and paints nothing.
    QJsonObject holder;
    holder.insert("fill", bg.isObject() ? bg.toObject().value("gradient") : bg);
    if (bg.isObject()) holder.insert("fillDirection", bg.toObject().value("direction"));
    p.fillRect(full, brushParam(holder, "fill", full, Qt::NoBrush, recipe.where() + ": background"));
}

} // namespace

void drawRecipe(QPainter& p, const PictureRecipe& recipe, const QRectF& target, const Studio& studio,
                int depth, const std::vector<qsizetype>* only) {
    // This counts levels and does not look for a repeated picture: depths 0 to 8 are drawn, and a
    // tenth level throws even if all ten pictures differ.
    if (depth > 8) throw Error(recipe.where() + ": pictures include each other in a loop");
    const QRectF full(QPointF(0, 0), QSizeF(recipe.size));
    const SavedState whole(p);
    p.translate(target.topLeft());
    // Width and height scale separately, so a target of other proportions stretches the picture;
    // the "picture" entry works out a fitting target first. From here on all coordinates are the
    // recipe's own pixels.
    p.scale(target.width() / full.width(), target.height() / full.height());
    // Intersecting keeps a nested picture inside its own rectangle and also inside the clip of the
    // picture around it.
    p.setClipRect(full, Qt::IntersectClip);
    if (only == nullptr) fillBackground(p, recipe, full);
    for (qsizetype i = 0; i < recipe.objects.size(); ++i) {
        // A null pointer means every object, while an empty list means none.
        if (only != nullptr && std::find(only->begin(), only->end(), i) == only->end()) continue;
        const QJsonObject o = recipe.objects[i].toObject();
        const QString kind = o.value("draw").toString();
        // Messages count objects from 1, whereas `only` counts from 0: "object 1" here is index 0
        // there.
        const QString where = QString("%1, object %2 (%3)").arg(recipe.where()).arg(i + 1).arg(kind);
        ObjectContext ctx{studio, PlaceContext{studio.layouts, full.size(), where}, depth};
        try {
            // Looked up inside the try, so that an unknown or missing kind is also reported with
            // its picture and object number.
            const auto it = drawers().find(kind);
            if (it == drawers().end())
                throw Error(QString("unknown kind of object; known are: %1").arg(kindList()));
            const QRectF rect = resolveRect(o.value("rect"), ctx.place);
            // Lives for one turn of the loop, so that opacity and rotation do not carry over to
            // the next object.
            const SavedState state(p);
            if (o.contains("opacity")) p.setOpacity(number(o, "opacity", 1));
            if (o.contains("rotate")) {
                // Turns about the middle of the place, clockwise for positive degrees since y runs
                // down. For a place of 20 by 20 at (10, 10), a turn of 90 keeps (20, 20) fixed and
                // moves the corner (10, 10) to (30, 10).
                p.translate(rect.center());
                p.rotate(number(o, "rotate", 0));
                p.translate(-rect.center());
            }
            it->second(p, o, rect, ctx);
        } catch (const Error& e) {
            // Some helpers already begin their message with `where`, and the test avoids doubling
            // it. An error from a nested picture begins with that picture's own text, so each
            // level adds its own in front and the message reads as a path from the outer picture
            // to the inner one.
            const QString msg = e.message();
            throw Error(msg.startsWith(where) ? msg : where + ": " + msg);
        }
    }
}

// The former value is kept rather than assumed false: when an inner LinesOnly ends inside an outer
// one, the flag stays set. Objects of this class must therefore end in reverse order, on the
// thread that made them, as local variables do.
LinesOnly::LinesOnly() : was_(gLinesOnly) {
    gLinesOnly = true;
}
LinesOnly::~LinesOnly() {
    gLinesOnly = was_;
}

QImage renderObjects(const PictureRecipe& recipe, const Studio& studio, const std::vector<qsizetype>& only) {
    QImage image(recipe.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The selection holds for this recipe alone; a "picture" object chosen here draws its
        // nested recipe whole.
        drawRecipe(p, recipe, QRectF(QPointF(0, 0), QSizeF(recipe.size)), studio, 0, &only);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage renderRecipe(const PictureRecipe& recipe, const Studio& studio, int density) {
    QImage image(recipe.size * density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        // The density sits in the painter's transform, so drawRecipe still gets the recipe's own
        // size as target, and drawCrop can read the factor back from there.
        p.scale(density, density);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        drawRecipe(p, recipe, QRectF(QPointF(0, 0), QSizeF(recipe.size)), studio);
    }
    // Painting is done in premultiplied form, and this turns the colours back: red at half alpha
    // goes from about (128, 0, 0) to (255, 0, 0).
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace kk::assetgen
