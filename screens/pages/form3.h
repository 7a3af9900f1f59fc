#pragma once

#include "core/health_results.h"
#include "core/number_format.h"
#include "core/personal_data.h"
#include "screens/pages/screen.h"
#include "screens/printing/printed_page.h"

#include <array>
#include <optional>
#include <string>

class QLabel;

namespace screens {

/// The results: six lines of the last assessment, and the ways on.
class Form3 : public Screen {
    Q_OBJECT
  public:
    static constexpr ScreenId Id = ScreenId::Form3;
    explicit Form3(Host& owner);
    static ControlTable table();

    /// Keeps `results` with the data they were computed from and the number format, and writes
    /// the six result lines composed from them into Label1 to Label5 and Label7.
    void showResults(const kalozon::PersonalData& person, const kalozon::HealthResults& results,
                     kalozon::NumberFormat format);
    /// The results on paper, portrait: the heading of Label6 over the data as read, the six
    /// lines and the body-mass-index scale with the person's index and ideal weights on it.
    PrintedPage printedPage() const;

  private:
    void newData();        // Command1
    void suggestedMenus(); // Command3
    void healthProblems(); // Command4

    /// What the shown lines were composed from.
    struct Basis {
        kalozon::PersonalData person;
        kalozon::HealthResults results;
        kalozon::NumberFormat format;
    };

    /// The six lines composed from the basis, none without one.
    std::array<std::u16string, 6> lines() const;

    std::array<QLabel*, 6> m_lines{};
    std::optional<Basis> m_basis; ///< what the lines on view come from; none while none are shown
};

} // namespace screens
