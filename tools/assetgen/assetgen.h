#pragma once

// The generator's families of pictures, one file each. Every family draws its pictures into
// `out` at the sizes the screens show them.

#include <QDir>

namespace assetgen {

class Output;

/// The start screen's collage (start_collage.cpp).
void drawStartCollage(Output& out);
/// The man on the column scale of the data entry screen (man_on_scale.cpp).
void drawManOnScale(Output& out);
/// The six portraits of the results screen (portraits.cpp).
void drawPortraits(Output& out);
/// The program's icon at every size a desktop asks for, into `out`/icons; no control shows
/// these (icon.cpp).
void drawIcons(const QDir& out);
/// The seven pieces of the pyramid of the suggested menus (pyramid.cpp).
void drawPyramid(Output& out);
/// The two pictures of the weekly menu (menu_pictures.cpp).
void drawMenuPictures(Output& out);
/// The chart of body types, as PNGs the build turns into GIFs (body_types.cpp).
void drawBodyTypes(Output& out);

} // namespace assetgen
