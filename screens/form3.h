#pragma once

#include "screens/printing.h"
#include "screens/screen.h"

#include <array>
#include <string>

class QLabel;

namespace screens {

/// The results: six lines of the last assessment, and the ways on.
class Form3 : public Screen {
    Q_OBJECT
  public:
    static constexpr ScreenId Id = ScreenId::Form3;
    explicit Form3(Shell& shell);
    static ControlTable table();

    /// Writes result lines 1 to 6 into Label1 to Label5 and Label7.
    void showResults(const std::array<std::u16string, 6>& lines);

    /// The results on paper: the heading of Label6 over the six lines, portrait.
    PrintedPage printedPage() const;

  private:
    void newData();        // Command1
    void suggestedMenus(); // Command3
    void healthProblems(); // Command4

    std::array<QLabel*, 6> m_lines{};
};

} // namespace screens
