#include "assetgen.h"

namespace assetgen {

void drawTeachingPictures(const QDir&) {}

} // namespace assetgen
