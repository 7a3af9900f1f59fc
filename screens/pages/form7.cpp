/*
 * Builds the credits page from one fixed table of labels and a single button. The constructor
 * gives every label to screen readers as text, as a heading when its font is larger than the
 * names' 12 points, and gives the end button a description made by credits(). credits() walks the
 * same table in order, so the spoken text follows the table's order rather than the layout. The
 * end button, Enter, Esc and the frame's close control all lead to host().end(), so leaving this
 * page ends the program instead of asking the exit question.
 */
#include "screens/pages/form7.h"

#include "screens/kit/accessibility.h"
#include "screens/pages/host.h"

#include <QPushButton>
#include <QStringList>

namespace screens {
namespace {

constexpr Colour Mint = rgb(0xC0FFC0);
constexpr Colour Brown = rgb(0x804000);
constexpr Colour DarkTeal = rgb(0x004040);
// At 13.5 points this is above Names' 12, so the constructor's size comparison makes every label
// using it a heading.
constexpr Font HeadingFont{13.5, true};
// The bold 12-point lines under the title are not larger than this, so they are read as
// paragraphs, not headings.
constexpr Font Names{12};

// Four labels share this text, so credits() says it four times, once after each heading.
constexpr std::u16string_view Team = u"Ομάδα ανάπτυξης ΚΑΛΟΖΩΝ";

// The double space inside is collapsed to one by simplified() before credits() joins it.
constexpr std::u16string_view Courses =
    u"\"ΕΦΑΡΜΟΓΕΣ ΠΟΛΥΜΕΣΩΝ\" και \"ΣΧΕΔΙΑΣΗ ΕΦΑΡΜΟΓΩΝ  ΣΕ ΠΡΟΓΡΑΜΜΑΤΙΣΤΙΚΟ "
    u"ΠΕΡΙΒΑΛΛΟΝ\"";

// The doubled spaces here are also collapsed by simplified() before the text is said.
constexpr std::u16string_view Disclaimer =
    u"Θα πρέπει να λάβετε υπόψη σας ότι η παρούσα εφαρμογή έγινε στα πλαίσια σχολικής "
    u"εργασίας και στα αποτελέσματά της  δεν συμπεριλαμβάνονται ειδικές ομάδες ατόμων, "
    u"όπως παιδιά, έγκυες γυναίκες, αθλητές, υπερήλικες  και άτομα με χρόνιες παθήσεις. "
    u"Επίσης, παρόλη την προσοχή που δόθηκε στην έκδοση αποτελεσμάτων, με κανένα τρόπο δεν "
    u"αποτελεί ιατρικό βοήθημα και πριν κάνετε αποιαδήποτε ενέργεια παρακαλούμε να "
    u"συμβουλευτείτε πρώτα το γιατρό σας.";

// clang-format off
constexpr Control Form7Controls[] = {
    {.name = u"Label1", .kind = Kind::Label, .caption = u"ΠΛΗΡΟΦΟΡΙΕΣ ΣΧΕΤΙΚΑ ΜΕ ΤΗΝ ΕΦΑΡΜΟΓΗ",
     .twips = {368, 330, 13335, 615}, .back = Mint, .fore = rgb(0x400000), .font = {24, true},
     .align = Align::Centre},
    {.name = u"Label18", .kind = Kind::Label,
     .caption = u"Το ΚΑΛΟΖΩΝ δημιουργήθηκε από την ομάδα ανάπτυξης ΚΑΛΟΖΩΝ",
     .twips = {368, 1095, 13335, 375}, .back = Mint, .font = {12, true}, .align = Align::Centre},
    {.name = u"Label10", .kind = Kind::Label,
     .caption = u"ως εκπαιδευτικό λογισμικό για την υγιεινή διατροφή, στο πνεύμα των μαθημάτων",
     .twips = {368, 1455, 13335, 375}, .back = Mint, .font = {12, true}, .align = Align::Centre},
    {.name = u"Label17", .kind = Kind::Label, .caption = Courses, .twips = {368, 1815, 13335, 375},
     .back = Mint, .font = {12, true}, .align = Align::Centre},
    {.name = u"Label2", .kind = Kind::Label, .caption = u"ΑΝΑΖΗΤΗΣΗ ΠΛΗΡΟΦΟΡΙΩΝ ΚΑΙ ΕΙΚΟΝΩΝ",
     .twips = {2348, 2490, 9495, 375}, .back = Mint, .font = HeadingFont, .align = Align::Centre},
    {.name = u"Label3", .kind = Kind::Label, .caption = Team, .twips = {2348, 2850, 9495, 375},
     .back = Mint, .font = Names, .align = Align::Centre},
    {.name = u"Label4", .kind = Kind::Label, .caption = u"ΕΠΕΞΕΡΓΑΣΙΑ ΕΙΚΟΝΩΝ - ΚΟΛΛΑΖ  ΕΙΚΟΝΩΝ",
     .twips = {2348, 3450, 9495, 375}, .back = Mint, .font = HeadingFont, .align = Align::Centre},
    {.name = u"Label5", .kind = Kind::Label,
     .caption = u"Οι εικόνες σχεδιάστηκαν από τη γεννήτρια εικόνων του προγράμματος",
     .twips = {2348, 3810, 9495, 375}, .back = Mint, .font = Names, .align = Align::Centre},
    {.name = u"Label6", .kind = Kind::Label, .caption = u"ΣΧΕΔΙΑΣΗ ΟΘΟΝΩΝ ΕΠΙΚΟΙΝΩΝΙΑΣ ΧΡΗΣΤΗ",
     .twips = {2348, 4410, 9495, 375}, .back = Mint, .font = HeadingFont, .align = Align::Centre},
    {.name = u"Label7", .kind = Kind::Label, .caption = Team, .twips = {2348, 4890, 9495, 375},
     .back = Mint, .font = Names, .align = Align::Centre},
    {.name = u"Label8", .kind = Kind::Label, .caption = u"ΠΡΟΓΡΑΜΜΑΤΙΣΜΟΣ ΣΕ C++ ΚΑΙ Qt",
     .twips = {2348, 5490, 9495, 375}, .back = Mint, .font = HeadingFont, .align = Align::Centre},
    {.name = u"Label9", .kind = Kind::Label, .caption = Team, .twips = {2348, 5970, 9495, 375},
     .back = Mint, .font = Names, .align = Align::Centre},
    {.name = u"Label12", .kind = Kind::Label, .caption = u"ΕΠΙΒΛΕΨΗ - ΣΥΝΤΟΝΙΣΜΟΣ",
     .twips = {2348, 6570, 9495, 375}, .back = Mint, .font = HeadingFont, .align = Align::Centre},
    {.name = u"Label19", .kind = Kind::Label, .caption = Team, .twips = {2348, 6975, 9495, 375},
     .back = Mint, .font = Names, .align = Align::Centre},
    {.name = u"Label11", .kind = Kind::Label, .caption = u"ΚΑΛΟΖΩΝ 1.00",
     .twips = {2348, 7335, 9495, 255}, .back = Mint, .font = Names, .align = Align::Centre},
    {.name = u"Label14", .kind = Kind::Label, .caption = u"ΠΑΡΑΤΗΡΗΣΗ !!!",
     .twips = {2888, 7935, 8415, 375}, .back = Mint, .fore = Brown, .font = {13.5},
     .align = Align::Centre},
    {.name = u"Label13", .kind = Kind::Label, .caption = Disclaimer,
     .twips = {548, 8370, 13095, 1335}, .back = Mint, .fore = Brown, .font = Names,
     .align = Align::Centre},
    {.name = u"Label16", .kind = Kind::Label, .caption = u"ΠΗΓΕΣ - ΒΙΒΛΙΟΓΡΑΦΙΑ",
     .twips = {4328, 9930, 5535, 375}, .back = Mint, .fore = DarkTeal, .font = {13.5},
     .align = Align::Centre},
    {.name = u"Label15", .kind = Kind::Label,
     .caption = u"Διαδίκτυο - «Human Nutrition», Oxford University Press",
     .twips = {3308, 10335, 7575, 375}, .back = Mint, .fore = DarkTeal, .font = Names,
     .align = Align::Centre},
    {.name = u"Command2", .kind = Kind::Button, .caption = u"Τέλος",
     .twips = {12578, 10335, 2415, 855}, .back = rgb(0xFFC080), .tab = 0},
};
// clang-format on

} // namespace

// Hands out the same array the constructor builds from, so the page list and the tools see exactly
// the controls on screen.
ControlTable Form7::table() {
    return Form7Controls;
}

// Screen's constructor has built every control in Form7Controls before this body runs, so the
// control() lookups below find them.
Form7::Form7(Host& owner) : Screen(owner, u"ΣΥΝΤΕΛΕΣΤΕΣ - ΒΙΒΛΙΟΓΡΑΦΙΑ", Mint, Form7Controls) {
    // Every text is said on arrival, in full and in order (below); to screen readers
    // the larger ones are headings, the rest paragraphs, none a loose label they would read
    // again, or in part.
    for (const Control& c : Form7Controls)
        if (c.kind == Kind::Label)
            presentAsText(control(c.name), toQString(c.caption), c.font.points > Names.points);
    // control<QPushButton> stops the program if the table has no Command2 or it is not a button.
    auto* end = control<QPushButton>(u"Command2");
    // The end button, which has the focus on arrival, is described by the whole of the
    // credits: a screen reader says them with it, once, as it says where the focus is.
    end->setAccessibleDescription(credits());
    // With this page as context, the connection is dropped when the page is destroyed.
    connect(end, &QPushButton::clicked, this, [this] { host().end(); });
    // Enter and Esc both press the end button.
    setKeyboardButtons(end, end);
}

// Reads the captions from the table, not from the widgets, so it needs no page to exist.
QString Form7::credits() {
    QStringList texts;
    for (const Control& c : Form7Controls)
        if (c.kind == Kind::Label) {
            // simplified() trims both ends and collapses runs of whitespace, so the table's
            // doubled spaces are not passed on.
            const QString text = toQString(c.caption).simplified();
            // Each text a sentence of its own, said with a pause after it.
            texts << (text.back().isPunct() ? text : text + u'.');
        }
    // One string, captions separated by single spaces.
    return texts.join(u' ');
}

// Closing the credits from the frame ends the program, as its end button does.
void Form7::closeRequested() {
    // Screen's default asks the exit question; this page ends the program at once instead.
    host().end();
}

} // namespace screens
