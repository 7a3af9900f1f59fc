#include "content/health_advice.h"

#include "core/health_results.h"

namespace kalozon {
namespace {

// Texts that more than one entry shows are stored once.
constexpr std::u16string_view OverweightRisk =
    u"Υπάρχει κίνδυνος για νοσήματα υπέρτασης, στεφανιαίας νόσου ή και διαβήτη τύπου Β. Δεν "
    u"πρέπει να βάλετε άλλο βάρος. ";
// Shared as the detail text of the mildly obese, obese and severely obese entries, so a change
// here shows under all three.
constexpr std::u16string_view ObesityDetail =
    u"Έχετε προδιάθεση για καρδιοπάθειες, εγκεφαλικά επεισόδια, διαβήτη, το καρκίνο της "
    u"χοληδόχου κύστις, του μαστού, της μήτρας, του τράχηλου της μήτρας και των ωοθηκών (για "
    u"γυναίκες), του καρκίνου του παχέος εντέρου, του ορθού έντερο, και του προστάτη (για τους "
    u"άνδρες). Χολόλιθος, οστεοαρθρίτιδα, αρθρίτιδα, δυσκολία αναπνοής, υψηλά επίπεδα "
    u"χοληστερίνης στο αίμα, υψηλή αρτηριακή πίεση, προβλήματα που σχετίζονται με την "
    u"εγκυμοσύνη, ακανόνιστο εμμηνορρυσιακό κύκλο και στειρότητα, ψυχολογικές και κοινωνικές "
    u"επιπτώσεις, κλπ.";

// Entries follow the BodyCategories order; the static_assert below checks only the count, so
// reordering or adding a category means changing this table by hand to keep the two matching.
constexpr std::array<HealthAdvice, AdviceCount> Catalogue{{
    {Label(BodyCategory::Underweight),
     u"Θα πρέπει να επισκεφτείτε τον γιατρό σας.Πιθανότατα να υπάρχει διαταραχή του "
     u"μεταβολισμού.",
     u"Επηρεάζεται η αύξηση και η ανάπτυξη, και μπορεί να προκληθεί στειρότητα ή να "
     u"καθυστερήσει η έμμηνος ρύση. Μπορεί επίσης να υπάρξει κόπωση, ευερεθιστότητα, καθώς και "
     u"έλλειψη συγκέντρωσης, καθώς εξασθενεί το σώμα. Λόγω μειωμένης ανοσολογικής "
     u"ανταπόκρισης, μπορεί να είστε λιγότερο ανθεκτικοί σε λοιμώξεις και ασθένειες."},
    {Label(BodyCategory::Normal),
     u"Έχετε μικρότερες πιθανότητες για νοσήματα καρδιάς και αγγείων, με την προϋπόθεση ότι "
     u"το βάρος σας θα διατηρηθεί. ",
     u"Έχετε καλή υγεία, φυσιολογικό ποσοστό λίπους και σωστή βιολογική λειτουργία."},
    {Label(BodyCategory::Overweight), OverweightRisk,
     u"Δεν είστε ακόμα παχύσαρκος άλλα είστε κοντά στο επάνω όριο και είναι ένα σημάδι πώς "
     u"σιγά-σιγά γίνεστε παχύσαρκος."},
    {Label(BodyCategory::MildlyObese), OverweightRisk, ObesityDetail},
    {Label(BodyCategory::Obese),
     u"Υπάρχει σοβαρός κίνδυνος για νοσήματα υπέρτασης, στεφανιαίας νόσου ή και διαβήτη "
     u"τύπου Β. Χρειάζεται συμβουλή από τον γιατρό σας.",
     ObesityDetail},
    {Label(BodyCategory::SeverelyObese),
     u"Έχετε μεγάλο κίνδυνο για νοσήματα υπέρτασης, στεφανιαίας νόσου ή και διαβήτη τύπου Β. "
     u"Πρέπει οπωσδήποτε να επισκεφτείτε το γιατρό σας αν δεν το έχετε κάνει.",
     ObesityDetail},
}};

static_assert(Catalogue.size() == BodyCategories.size(), "one entry per body category");

} // namespace

std::span<const HealthAdvice, AdviceCount> HealthAdviceCatalogue() {
    return Catalogue;
}

const HealthAdvice* FindAdvice(std::u16string_view label) {
    for (const HealthAdvice& advice : Catalogue)
        if (advice.CategoryLabel == label)
            return &advice;
    return nullptr;
}

} // namespace kalozon
