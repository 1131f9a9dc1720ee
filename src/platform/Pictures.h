#pragma once
// Pictures: those of the layouts, built into the program, and the sheet pictures read from files
// below the working directory. A picture that cannot be had is reported once, naming it, and the
// control shows nothing: a child never sees the program stop over a picture.

#include <QImage>
#include <string>
#include <string_view>

namespace kk {

// A layout picture by id (":/pictures/<id>.png"); `usedBy` names the control for the message.
QImage layoutPicture(const std::string& id, const std::string& usedBy);
// Lets go of the layout pictures that no loaded form shows (a form has unloaded): a long game
// would otherwise keep every picture of every screen it went through.
void forgetUnusedLayoutPictures();

struct PictureFile {
    QImage image;      // null when it could not be loaded
    std::string error; // why, for the message
};
// A picture file by relative path such as "figuren\\02R.gif" (case-insensitive, never outside
// the working directory).
PictureFile loadPictureFile(std::string_view relativePath);

} // namespace kk
