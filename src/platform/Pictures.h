#pragma once
// Pictures: those of the layouts, built into the program, and the sheet pictures read from files
// below the working directory. A picture that cannot be had is reported once, naming it, and the
// control shows nothing: a child never sees the program stop over a picture.

#include <QImage>
#include <string>
#include <string_view>
#include <vector>

namespace kk {

// A layout picture by id (":/pictures/<id>.png"); `usedBy` names the control for the message.
QImage layoutPicture(const std::string& id, const std::string& usedBy);
// Starts decoding the layout pictures of a form that is about to be built, on a few threads, so
// that the form's controls find them ready: `shown` lists those visible from the start, whose
// copies at `density` (above 1) are decoded too, as their first frame draws them.
void prefetchLayoutPictures(const std::vector<std::string>& ids, const std::vector<std::string>& shown,
                            int density);
// Lets go of the layout pictures that no loaded form shows (a form has unloaded): a long game
// would otherwise keep every picture of every screen it went through.
void forgetUnusedLayoutPictures();

// A PNG file or resource, read by Qt's own PNG reader alone; null when it cannot be read.
[[nodiscard]] QImage readPng(const QString& path);

struct PictureFile {
    QImage image;      // null when it could not be loaded
    std::string error; // why, for the message
};
// A picture file by relative path such as "figuren\\02R.gif" (case-insensitive, never outside
// the working directory).
PictureFile loadPictureFile(std::string_view relativePath);

// ---- denser copies ---------------------------------------------------------------------------------
// Every picture is also made with 2 and 4 pixels to each of its own, from the same drawing, as
// files beside the game: "pictures/<id>@2x.png" for a layout picture, "figuren/02R@2x.png" beside
// "figuren/02R.gif". A picture is still the picture as loaded above (its size, its pixels, its
// see-through pixels and everything that follows from them); a denser copy only replaces it
// where it is drawn enlarged, so that it stays sharp.

// The density to draw with when one pixel of a picture covers `scale` device pixels: the least of
// 1, 2 and 4 that is not smaller, or 4.
[[nodiscard]] int densityFor(double scale);
// The copy of `picture` (as returned by layoutPicture or loadPictureFile, or a copy of it) at
// `density`, read afresh; null when there is none (a picture made otherwise, density 1, or a
// copy that is missing or not exactly `density` times the picture's size).
[[nodiscard]] QImage denserPicture(const QImage& picture, int density);
// The same copy of an opaque picture scaled down to `size` as it is read, so that the full copy
// is never held (a scene that fills the screen is 7.7 MB at twice its pixels); null when there is
// no such copy, `picture` has see-through pixels, or `size` is not smaller than the copy.
[[nodiscard]] QImage denserPictureScaledTo(const QImage& picture, int density, QSize size);

} // namespace kk
