#include "screens/kit/accessibility.h"

#include "screens/kit/accessible_list.h"
#include "screens/kit/accessible_text.h"
#include "screens/kit/label_grid_accessible.h"
#include "screens/kit/picture.h"
#include "screens/kit/spoken.h"
#include "screens/kit/text_range_reply.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>

namespace screens {
namespace {

constexpr char PanelMark[] = "kalozonPanel";
constexpr char FrameMark[] = "kalozonFrame";
constexpr char PageMark[] = "kalozonPage";
constexpr char RoleMark[] = "kalozonRole";

/// What a screen reader is told of a page: a panel with the page's caption for its name.
class PageInterface : public QAccessibleWidget {
  public:
    explicit PageInterface(QWidget* page) : QAccessibleWidget(page, QAccessible::Grouping) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? spokenForm(widget()->windowTitle())
                                         : QAccessibleWidget::text(kind);
    }
};

/// The window's voice for what appears without the focus moving: never on screen, it is
/// a notification whose name is the last thing announced.
class Announcer : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
};

/// The condition under which a picture offers its press action, kept on the picture.
class PressOffer : public QObject {
    Q_OBJECT
  public:
    PressOffer(Picture* picture, std::function<bool()> invites)
        : QObject(picture), m_invites(std::move(invites)) {}
    bool invites() const { return m_invites(); }

  private:
    std::function<bool()> m_invites;
};

class PictureInterface : public QAccessibleWidget {
  public:
    explicit PictureInterface(Picture* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (invites())
            names << pressAction();
        return names;
    }

    void doAction(const QString& name) override {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // Asked for while no longer offered (a reader may hold an old list of actions), it
        // does nothing, as a click then does.
        if (invites())
            emit static_cast<Picture*>(widget())->clicked();
    }

  private:
    bool invites() const {
        const auto* offer = widget()->findChild<PressOffer*>(QString(), Qt::FindDirectChildrenOnly);
        return offer && offer->invites();
    }
};

/// Whether `view` is the list a drop-down list opens.
bool opensFromDropDown(const QListView* view) {
    for (const QObject* above = view->parent(); above; above = above->parent())
        if (qobject_cast<const QComboBox*>(above))
            return true;
    return false;
}

QAccessibleInterface* kitInterface(const QString&, QObject* object) {
    // Every box, the program's and those of Qt's own dialogs, answers any offset at once.
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return new AccessibleText(edit);
    if (auto* view = qobject_cast<QListView*>(object); view && opensFromDropDown(view))
        return new AccessibleList(view);
    if (auto* picture = qobject_cast<Picture*>(object))
        return new PictureInterface(picture);
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    if (object && object->isWidgetType() && object->property(PageMark).toBool())
        return new PageInterface(static_cast<QWidget*>(object));
    if (object && object->isWidgetType() && object->property(PanelMark).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    if (object && object->isWidgetType() && object->property(FrameMark).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (const QVariant role = object ? object->property(RoleMark) : QVariant(); role.isValid())
        return new QAccessibleWidget(static_cast<QWidget*>(object),
                                     static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}

} // namespace

void installAccessibility() {
    // Factories installed last are asked first, so these come before Qt's own.
    static const bool installed = [] {
        QAccessible::installFactory(&kitInterface);
        installLabelGridAccessible();
        sendTextRangeAnswers();
        return true;
    }();
    Q_UNUSED(installed);
}

void presentAsFrame(QWidget* window) {
    window->setProperty(FrameMark, true);
}

void presentAsPage(QWidget* page) {
    page->setProperty(PageMark, true);
}

void presentAsText(QWidget* label, const QString& text, bool heading) {
    label->setProperty(RoleMark, heading ? QAccessible::Heading : QAccessible::Paragraph);
    label->setAccessibleName(text);
    // Qt asks the factories once for each widget and keeps what they made: the label's
    // interface, as it was made when the label was built, is made anew.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
        made && made->role() != label->property(RoleMark).toInt())
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void announce(QWidget* near, const QString& text) {
    if (!near->isVisible())
        return;
    QWidget* window = near->window();
    auto* announcer = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new Announcer(window);
    announcer->setAccessibleName(text);
    // A notification is read as it shows; the announcer itself never does.
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void presentAsPanel(QWidget* box, const QString& name) {
    box->setProperty(PanelMark, true);
    box->setAccessibleName(name);
}

void offerPress(Picture* picture, std::function<bool()> invites) {
    new PressOffer(picture, std::move(invites));
}

} // namespace screens

#include "accessibility.moc"
