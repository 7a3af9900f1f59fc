#pragma once

// A page on paper, laid out as a document, never as a picture of the screen: the program's
// name, the heading and the date, then the values, the lines and the scale, or the table,
// and the caution at the foot; one page, in ink on white.

#include "screens/printing/printed_page.h"

#include <QDate>
#include <QString>

class QPagedPaintDevice;

namespace screens {

/// Sets `device` to A4 in the page's orientation with the printed margins.
void setUpPage(const PrintedPage& page, QPagedPaintDevice& device);

/// Draws `page`, dated `date`, on the one page of `device`, scaled down to fit if it must be;
/// false when the device cannot be painted on (its file cannot be written).
bool paintPage(const PrintedPage& page, QPagedPaintDevice& device, QDate date);

/// The date as printed: the Greek long form, weekday first.
QString printedDate(QDate date);

} // namespace screens
