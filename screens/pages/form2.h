#pragma once

#include "core/personal_data.h"
#include "core/sample_input.h"
#include "screens/pages/screen.h"

#include <array>
#include <cstddef>
#include <string>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace screens {

/// Data entry: the four values and the sex, computed into the results screen.
class Form2 : public Screen {
    Q_OBJECT
  public:
    static constexpr ScreenId Id = ScreenId::Form2;
    explicit Form2(Host& owner);
    static ControlTable table();

    /// Empties Text1 to Text4, in that order (Command2, and the results screen's new data).
    void clearInputs();

    /// From the results, the boxes are emptied for new data.
    void arrivedFrom(ScreenId from) override;

  protected:
    void mouseMovedOver(QWidget* control) override;
    void mouseMovedOverBackground() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void redrawnAt(Scale scale) override;

  private:
    void compute();    // Command1
    void drawSample(); // Command3
    /// Keeps the activity legend's lines clear of the edges of its box at `scale`.
    void padLegend(Scale scale);
    /// Draws the activity legend as its lines: the heading and one line a level.
    void paintLegend();
    /// Shows the activity legend, and a screen reader reads it, when it was hidden.
    void showLegend();

    // Text1 to Text4, in the order of their names: weight, height, age, activity.
    enum Field : std::size_t { Weight, Height, Age, Activity };
    /// The field that `verdict` on `texts`, read in `format`, is first about: the first box
    /// whose text is not a number, the field of the first range message, or else the first
    /// box.
    static Field fieldAtFault(const kalozon::PersonalTexts& texts,
                              const kalozon::ValidationResult& verdict,
                              kalozon::NumberFormat format);
    std::array<QLineEdit*, 4> m_texts{};
    std::array<QLabel*, 4> m_headings{}; // Label1 to Label4, the names of the fields
    QLabel* m_legend = nullptr;
    QRadioButton* m_woman = nullptr; // Option2; Option1, the man, is checked when it is not
    kalozon::SampleSource m_source;  // lives as long as the screen: the whole run
};

} // namespace screens
