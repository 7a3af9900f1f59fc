#pragma once

// What screen readers are told of the program's own widgets: the window is a frame named by
// the caption of the page on view, each page a panel named by its caption, each picture an
// image with its name and description, a marked box a panel, and a picture that invites a
// click offers a "press" action while it does. What appears on a page without the focus
// moving is announced.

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

/// Shows `page` to screen readers as a panel named by its caption, whatever the caption
/// becomes: as the focus comes into the page a screen reader says its name, and reads its
/// longer texts as it reads those of any panel it enters. Called before anything else is
/// done to the page.
void presentAsPage(QWidget* page);

/// Shows `label` to screen readers as a heading, or a paragraph, of `text`: neither is read
/// among a page's loose labels as the focus comes into it.
void presentAsText(QWidget* label, const QString& text, bool heading);

/// Tells screen readers `text` at once, as a notification of the window `near` lies in:
/// for what appears on a page without the focus moving. Said only while `near` is on view.
void announce(QWidget* near, const QString& text);

/// Shows `box` to screen readers as a panel named `name`.
void presentAsPanel(QWidget* box, const QString& name);

/// Offers screen readers a "press" action on `picture` while `invites()` holds; pressing
/// it does what a click on the picture does.
void offerPress(Picture* picture, std::function<bool()> invites);

} // namespace screens
