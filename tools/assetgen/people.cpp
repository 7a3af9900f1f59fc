#include "assetgen.h"

namespace assetgen {

void drawPeoplePictures(const QDir&) {}

} // namespace assetgen
