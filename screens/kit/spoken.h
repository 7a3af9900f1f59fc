#pragma once

// Texts as screen readers should say them, where the drawn text would be read wrongly.

#include <QString>

namespace screens {

/// `drawn` as it is meant to be heard: a Latin "Y" among Greek capitals becomes the Greek "Υ"
/// it stands for ("ΜΕΝΟY" is read as the Greek word, not with an English letter), and a full
/// stop between a word and the next sentence's capital gets the space it lacks ("σας.Πιθανότατα"
/// is read as two sentences, not with the stop spelt out).
QString spokenForm(const QString& drawn);

} // namespace screens
