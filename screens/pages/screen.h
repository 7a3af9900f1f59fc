#pragma once

#include "screens/kit/controls.h"
#include "screens/pages/host.h"
#include "screens/pages/screen_id.h"

#include <QHash>
#include <QWidget>

class QPushButton;

namespace screens {

class Host;

/// The size of every page, the window's client area (15360 × 11520 twips), at `scale`.
inline QSize pageSize(Scale scale) {
    return {scale.pixels(ClientWidth * 15), scale.pixels(ClientHeight * 15)};
}

/// One of the program's seven screens, a page of the program's window: a fixed 1024 × 768
/// client area with its caption, background and controls built from its table. It sets each
/// control's hover tip on every mouse move over it and passes moves on to the screen's own
/// reactions. Around a radio button or a picture box that has the focus it draws the focus
/// mark on its own background: the button's dot reaches its edge, and the box is covered
/// by its pictures.
class Screen : public QWidget {
    Q_OBJECT
  public:
    Screen(Host& owner, std::u16string_view caption, Colour background, ControlTable table);

    /// The control named `name` in the screen's table; a name the table lacks, or a control
    /// of another kind, stops the program with a message naming both.
    template <class W = QWidget> W* control(std::u16string_view name) const {
        QWidget* found = m_controls.value(toQString(name));
        W* typed = qobject_cast<W*>(found);
        if (!typed)
            noSuchControl(name, found, W::staticMetaObject.className());
        return typed;
    }

    /// The focusable control with the lowest tab index, which has the focus on a first show.
    QWidget* firstFocus() const { return m_firstFocus; }

    /// The frame's close control while this page is on view: the exit question, as the
    /// screen's exit button asks it.
    virtual void closeRequested();

    /// The page has just been put on view in place of `from`.
    virtual void arrivedFrom(ScreenId from);

    /// Draws the page and its controls anew at `scale`: size, rectangles and fonts, and
    /// whatever else the page measures by the scale (redrawnAt).
    void drawAt(Scale scale);

  protected:
    Host& host() const { return m_host; }

    /// The mouse moved over `control` (after its hover tip was set).
    virtual void mouseMovedOver(QWidget* control);
    /// The mouse moved over the screen's bare background, outside every control.
    virtual void mouseMovedOverBackground();

    /// The page has been drawn anew at `scale`; a page that measures something of its own by
    /// the scale measures it again.
    virtual void redrawnAt(Scale scale);

    /// Makes `name` the screen's exit button: it asks the exit question.
    QPushButton* makeExitButton(std::u16string_view name);

    /// The button that Esc presses, and the one that Enter presses when no button has the focus.
    void setKeyboardButtons(QPushButton* escape, QPushButton* enter);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    [[noreturn]] void noSuchControl(std::u16string_view name, const QWidget* found,
                                    const char* wanted) const;

    Host& m_host;
    ControlTable m_table;
    QHash<QString, QWidget*> m_controls;
    QWidget* m_firstFocus = nullptr;
    QHash<QWidget*, QString> m_hoverTips;
    QList<QWidget*> m_markedAround; // focus marks drawn on the screen around these controls
    QPushButton* m_escapeButton = nullptr;
    QPushButton* m_enterButton = nullptr;
};

} // namespace screens
