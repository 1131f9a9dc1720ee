// The pictures against the screens they are drawn for, from the recipes and the layouts: every
// hit area that a recipe ties to a thing ("hit") has that thing's drawn pixels inside it, on the
// screen after its set-up; no described object of a scene ("shows") touches its picture's edge
// unless the layout cuts it there ("clipped"); and every hit area of the screens below that stands
// for a thing is tied to one. Runs with the build directory as working directory.
#include "assetgen/Layouts.h"
#include "assetgen/Objects.h"
#include "assetgen/Recipes.h"
#include "assetgen/Svg.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/ScreenRegistry.h"
#include "support/GameTest.h"
#include "support/TestData.h"

#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QRegularExpression>
#include <map>
#include <memory>
#include <set>

namespace kk::test {
namespace {

using assetgen::PictureRecipe;

struct Book {
    assetgen::Layouts layouts;
    assetgen::RecipeBook recipes;
    assetgen::OpenMoji openMoji;
    assetgen::Studio studio{layouts, openMoji, recipes};
};

const Book& book() {
    static const std::unique_ptr<Book> b = [] {
        const QString src = sourceDir();
        // NOLINTNEXTLINE(modernize-make-unique): Book is an aggregate, brace-initialised
        return std::unique_ptr<Book>(new Book{assetgen::Layouts::load(src + "/src"),
                                              assetgen::RecipeBook::load(src + "/assets"),
                                              assetgen::OpenMoji(src + "/assets/node_modules/openmoji")});
    }();
    return *b;
}

// A thing to check: its pixels (a whole picture, or some objects of a scene drawn alone), the
// picture it belongs to and the hit areas laid over it.
struct Thing {
    QString picture;
    QString shows;
    QImage pixels;
    QStringList hits;
    bool clipped = false;
    bool partOfScene = false;
};

std::vector<Thing> things() {
    std::vector<Thing> all;
    for (const auto& [id, recipe] : book().recipes.pictures) {
        if (recipe.helper) continue;
        if (!recipe.hits.isEmpty())
            all.push_back({id, recipe.shows, QImage(QString(":/pictures/%1.png").arg(id)), recipe.hits});
        std::map<QString, std::vector<qsizetype>> groups;
        std::map<QString, Thing> byText;
        for (qsizetype i = 0; i < recipe.objects.size(); ++i) {
            const QJsonObject o = recipe.objects[i].toObject();
            const QString shows = o.value("shows").toString();
            if (shows.isEmpty()) continue;
            groups[shows].push_back(i);
            Thing& t = byText[shows];
            t.picture = id;
            t.shows = shows;
            t.partOfScene = true;
            t.clipped = t.clipped || o.value("clipped").toBool(false);
            const QString hit = o.value("hit").toString();
            if (!hit.isEmpty() && !t.hits.contains(hit)) t.hits << hit;
        }
        for (auto& [shows, t] : byText) {
            t.pixels = assetgen::renderObjects(recipe, book().studio, groups[shows]);
            all.push_back(t);
        }
    }
    return all;
}

constexpr int kDrawn = 48; // alpha of a pixel that counts as drawn

QRect drawnBounds(const QImage& image) {
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > kDrawn) r |= QRect(x, y, 1, 1);
    return r;
}

// "frmOPGAVE0017.lblMASK(3)" as its form, name and index.
struct Reference {
    std::string form, name;
    int index = -1;
};
Reference parse(const QString& ref) {
    static const QRegularExpression re(R"(^(\w+)\.(\w+)(?:\((\d+)\))?$)");
    const auto m = re.match(ref);
    if (!m.hasMatch()) return {};
    return {m.captured(1).toStdString(), m.captured(2).toStdString(),
            m.captured(3).isEmpty() ? -1 : m.captured(3).toInt()};
}

class Pictures : public GameTest {
  protected:
    // The form after its set-up, loaded once per test.
    Form& shown(const std::string& name) {
        Form* f = screenByName(name);
        if (f != nullptr && !f->isLoaded()) {
            f->show();
            processEvents();
        }
        return *f;
    }
};

TEST_F(Pictures, EveryTiedHitAreaHoldsItsThingsDrawnPixels) {
    int checked = 0;
    for (const Thing& t : things()) {
        for (const QString& hitRef : t.hits) {
            SCOPED_TRACE((hitRef + " over " + t.shows + " (" + t.picture + ")").toStdString());
            const Reference hit = parse(hitRef);
            ASSERT_NE(screenByName(hit.form), nullptr);
            Form& form = shown(hit.form);
            const QRectF hitRect = form.control(hit.name, hit.index).rectInForm();
            // Every control of that form that shows the picture, as the screen lays it out.
            int places = 0;
            for (const assetgen::PictureUse& use : book().layouts.pictureUses()) {
                const Reference at = parse(use.usedBy);
                if (use.picture != t.picture || at.form != hit.form) continue;
                const QRectF shownAt = form.control(at.name, at.index).rectInForm();
                const bool stretched = book().layouts.control(use.usedBy).stretch ||
                                       book().layouts.control(use.usedBy).tpcStyle == 2;
                const double sx = stretched ? shownAt.width() / t.pixels.width() : 15.0;
                const double sy = stretched ? shownAt.height() / t.pixels.height() : 15.0;
                // Drawn pixels inside the hit area (one pixel of slack for antialiasing).
                const QRectF inside = hitRect.adjusted(-15, -15, 15, 15);
                int drawn = 0, in = 0;
                QRectF bounds;
                for (int y = 0; y < t.pixels.height(); ++y)
                    for (int x = 0; x < t.pixels.width(); ++x) {
                        if (qAlpha(t.pixels.pixel(x, y)) <= kDrawn) continue;
                        const QPointF p(shownAt.left() + (x + 0.5) * sx, shownAt.top() + (y + 0.5) * sy);
                        ++drawn;
                        if (inside.contains(p)) ++in;
                        bounds |= QRectF(p, QSizeF(sx, sy));
                    }
                ++places;
                ASSERT_GT(drawn, 0) << "the thing draws nothing";
                EXPECT_GE(in, drawn * 0.9)
                    << "of its drawn pixels only " << in << " of " << drawn << " lie inside the hit area";
                // And the thing fills its hit area across or down, so that a click on it lands.
                const QRectF covered = bounds.intersected(hitRect);
                EXPECT_TRUE(covered.width() >= hitRect.width() * 0.5 ||
                            covered.height() >= hitRect.height() * 0.5)
                    << "the thing covers only " << covered.width() << " x " << covered.height() << " of "
                    << hitRect.width() << " x " << hitRect.height() << " twips";
                ++checked;
            }
            EXPECT_GT(places, 0) << "no control of " << hit.form << " shows " << t.picture.toStdString();
        }
    }
    EXPECT_GT(checked, 100);
}

TEST_F(Pictures, NoDescribedObjectOfASceneTouchesItsPicturesEdge) {
    // The edge is where the screen stops showing the picture: its own edge, or a container's
    // edge that cuts it (the football picture of sheet 26 runs 17 pixels below its frame).
    int checked = 0;
    for (const Thing& t : things()) {
        if (!t.partOfScene || t.clipped) continue;
        SCOPED_TRACE((t.shows + " in " + t.picture).toStdString());
        const QRect r = drawnBounds(t.pixels);
        ASSERT_FALSE(r.isEmpty()) << "draws nothing";
        for (const assetgen::PictureUse& use : book().layouts.pictureUses()) {
            if (use.picture != t.picture) continue;
            const Reference at = parse(use.usedBy);
            Control& shownBy = shown(at.form).control(at.name, at.index);
            QRectF visible = shownBy.rectInForm().intersected(
                QRectF(shownBy.rectInForm().topLeft(), QSizeF(t.pixels.size()) * 15.0));
            for (const Control* c = shownBy.container(); c != nullptr; c = c->container())
                visible = visible.intersected(c->rectInForm());
            // In the picture's pixels, keeping two pixels clear of the edge.
            const QRectF inPicture((visible.topLeft() - shownBy.rectInForm().topLeft()) / 15.0,
                                   visible.size() / 15.0);
            const QRectF clear = inPicture.adjusted(2, 2, -2, -2);
            EXPECT_TRUE(clear.contains(QRectF(r)))
                << "drawn from " << r.left() << ", " << r.top() << " to " << r.right() << ", " << r.bottom()
                << "; " << use.usedBy.toStdString() << " shows " << inPicture.left() << ", "
                << inPicture.top() << " to " << inPicture.right() << ", " << inPicture.bottom();
            ++checked;
        }
    }
    EXPECT_GT(checked, 50);
}

TEST_F(Pictures, EveryHitAreaThatStandsForAThingIsTiedToOne) {
    // The hit-area arrays of the screens that show things to click, with their indices.
    const std::map<std::string, std::vector<std::pair<std::string, int>>> arrays = {
        {"frmOPGAVE0002", {{"lblNIET", 5}, {"lblTUIN", 7}}},
        {"frmOPGAVE0002x", {{"lblNIET", 8}, {"lblTUIN", 5}}},
        {"frmOPGAVE0004x", {{"lblMASK", 16}}},
        {"frmOPGAVE0014x", {{"lblMASK", 12}}},
        {"frmOPGAVE0014y", {{"lblMASK", 12}}},
        {"frmOPGAVE0017", {{"lblMASK", 16}}},
        {"frmOPGAVE0017x", {{"lblMASK", 13}}},
        {"frmOPGAVE0024", {{"lblMASK", 12}}},
        {"frmOPGAVE0029", {{"lblMASK", 9}}},
    };
    std::set<std::string> tied;
    for (const Thing& t : things())
        for (const QString& h : t.hits)
            tied.insert(h.toStdString());
    for (const auto& [form, list] : arrays)
        for (const auto& [name, count] : list)
            for (int i = 0; i < count; ++i) {
                const std::string ref = form + "." + name + "(" + std::to_string(i) + ")";
                EXPECT_TRUE(tied.count(ref)) << ref << " is tied to no thing of a picture";
            }
}

} // namespace
} // namespace kk::test
