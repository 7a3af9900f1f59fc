// Any text through the two lookups by exact title or label: what is found has exactly that
// title or label, and what is not found equals no entry of its catalogue.

#include "fuzz/fuzz_input.h"

#include "content/health_advice.h"
#include "content/menu_catalogue.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace kalozon;

// Prints the failed rule and the text as escaped code units on stderr, then aborts so the fuzzer
// records the input.
[[noreturn]] void fail(const char* what, std::u16string_view text) {
    std::fprintf(stderr, "\n*** %s\ntext %s\n", what, fuzzing::Describe(text).c_str());
    std::abort();
}

void checkMenu(std::u16string_view text) {
    const WeeklyMenu* found = FindMenu(text);
    const auto& menus = MenuCatalogue();
    if (found) {
        // A found menu must match the text exactly and be an element of the catalogue itself,
        // compared by address, not an equal copy held elsewhere.
        if (found->Title != text)
            fail("a menu was found whose title is not the text", text);
        if (std::none_of(menus.begin(), menus.end(),
                         [found](const WeeklyMenu& menu) { return &menu == found; }))
            fail("the menu found is not one of the catalogue", text);
    } else {
        // A miss is checked by scanning every title, so a lookup that skips an existing title is
        // caught.
        for (const WeeklyMenu& menu : menus)
            if (menu.Title == text)
                fail("no menu found for a text that is a title", text);
    }
}

void checkAdvice(std::u16string_view text) {
    const HealthAdvice* found = FindAdvice(text);
    const auto catalogue = HealthAdviceCatalogue();
    if (found) {
        if (found->CategoryLabel != text)
            fail("advice was found whose label is not the text", text);
        // Identity is checked by pointer range over the catalogue's contiguous storage, rather
        // than by comparing each element's address as for menus.
        if (found < catalogue.data() || found >= catalogue.data() + catalogue.size())
            fail("the advice found is not one of the catalogue", text);
    } else {
        for (const HealthAdvice& advice : catalogue)
            if (advice.CategoryLabel == text)
                fail("no advice found for a text that is a label", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The same decoded text goes to both lookups, so one input exercises both catalogues.
    const std::u16string text = fuzzing::DecodeText({reinterpret_cast<const char*>(data), size});
    checkMenu(text);
    checkAdvice(text);
    return 0;
}
