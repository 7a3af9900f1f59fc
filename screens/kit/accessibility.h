#pragma once

// What screen readers are told of the program's own widgets: the window is a frame named by
// the caption of the page on view, each picture an image with its name
// and description, a marked box a panel, and a picture that invites a click offers a "press" action
// while it does.

#include <QString>

#include <functional>

class QWidget;

namespace screens {

class Picture;

/// Makes the program's pictures and panels known to screen readers as what they
/// are; called before the first screen is built. Later calls do nothing.
void installAccessibility();

/// Shows `window` to screen readers as the program's frame, named by its caption.
void presentAsFrame(QWidget* window);

/// Shows `box` to screen readers as a panel named `name`.
void presentAsPanel(QWidget* box, const QString& name);

/// Offers screen readers a "press" action on `picture` while `invites()` holds; pressing
/// it does what a click on the picture does.
void offerPress(Picture* picture, std::function<bool()> invites);

} // namespace screens
