/*
 * Reads a slot text from the plan back into a writer call with its part numbers and offsets.
 * sheetForSlot treats slot 1 as the main sheet and matches the later slots as continuation sheets.
 * Some texts carry their offset behind a bar or a star; for bare ones it is worked out from the
 * slot number, so the sheet sizes here must agree with those in planSheets. The remaining
 * functions supply the messages shown to the user.
 */
#include "print_buttons.h"

#include "core/cp1252.h"
#include "core/forms.h"
#include "fdf.h"
#include "writers.h"

namespace tavro::output {

using enum WorkType;

namespace {

bool contains(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// Accepts digits only, so signs, blanks and empty text give nothing. The limit of five characters
// keeps std::stoi from overflowing or throwing.
std::optional<int> numberIn(const std::string &text)
{
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

// Gives empty text when the mark is absent, which numberIn then rejects.
std::string afterFirst(const std::string &text, char mark)
{
    std::size_t at = text.find(mark);
    return at == std::string::npos ? std::string() : text.substr(at + 1);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Three shapes are read: no bar means no parts, "|3" means front 3 with nothing on the back, and
// "|1*2" means front 1 and back 2. In the last shape only the digit after the bar and the final
// character count, which suffices for parts 1 to 4.
std::optional<Sheet> gattCon(const WorkRecord &w, const std::string &text, int kind)
{
    std::size_t bar = text.find('|');
    if (bar == std::string::npos)
        return writeGattConSheet(w, kind, 0, 0);
    if (text.find('*') == std::string::npos) {
        auto part = numberIn(text.substr(bar + 1));
        if (!part)
            return std::nullopt;
        return writeGattConSheet(w, kind, *part, 0);
    }
    if (bar + 1 >= text.size() || !isDigit(text[bar + 1]) || !isDigit(text.back()))
        return std::nullopt;
    return writeGattConSheet(w, kind, text[bar + 1] - '0', text.back() - '0');
}

// Either mark may be missing: "formmwc.pdf|1*3" gives part 1 and offset 3, "formmwc.pdf*3" part 0
// and offset 3, and "formmwc.pdf|2" part 2 with no owners.
std::optional<Sheet> mwConFull(const WorkRecord &w, const std::string &text)
{
    std::size_t star = text.find('*'), bar = text.find('|');
    // Slot texts come from the plan, whose owner numbers are always numbers; one
    // that is not prints no owners.
    int offset = 10000;
    if (star != std::string::npos)
        offset = numberIn(text.substr(star + 1)).value_or(10000);
    int part = 0;
    if (bar != std::string::npos) {
        // The part number ends at the star when one follows the bar; otherwise numberIn would see
        // "1*3" and refuse it.
        std::string partText = star != std::string::npos && star > bar ? text.substr(bar + 1, star - bar - 1)
                                                                        : text.substr(bar + 1);
        part = numberIn(partText).value_or(0);
    }
    return writeMwConSheet(w, part, offset);
}

// Anything outside 1 to highest, including the 0 of an unused place, becomes 4, so the sheet
// carries authors only.
int conKindOf(const std::array<int, 3> &kinds, int index, int highest)
{
    int kind = index < 3 ? kinds[index] : 4;
    return kind >= 1 && kind <= highest ? kind : 4;
}

} // namespace

std::optional<SlotSheet> sheetForSlot(const WorkRecord &w, const Plan &plan,
                                      const std::array<int, 3> &kinds, int k)
{
    // Must come before the lookup below, since array indexing is unchecked.
    if (k < 1 || k > kSlots)
        return std::nullopt;
    const std::string &text = plan.sheets[k - 1];
    // Lets an unreadable slot pass through as nothing, and otherwise joins the sheet to its
    // notice.
    auto sheet = [](std::optional<Sheet> s, Notice n = Notice::None) -> std::optional<SlotSheet> {
        if (!s)
            return std::nullopt;
        return SlotSheet{std::move(*s), n};
    };

    if (k == 1) {
        // basicFormFile is null for other work types, so the pointer is tested before the text is
        // compared with it.
        if (const char *basic = basicFormFile(w.work_type); basic && text == basic)
            return sheet(writeBasicForm(w, w.work_type),
                         w.work_type == SR ? Notice::SrSelection : Notice::None);
        if (text == "formgr_pph_con.pdf")
            return sheet(writeGrPphConSheet(w, 0));
        if (text == "formre.pdf")
            return sheet(writeReForm(w));
        if (text == "formgatt.pdf")
            return sheet(writeGattForm(w));
        if (text == "formmw.pdf")
            return sheet(writeMwForm(w));
        // In slot 1 an unused kind becomes 0, nothing continued, and not 4 as on the later sheets.
        if (text == "formcon.pdf")
            return sheet(writeConSheet(w, kinds[0] >= 1 && kinds[0] <= 4 ? kinds[0] : 0, 0));
        if (text == "formrea.pdf")
            return sheet(writeReaForm(w), Notice::Addendum);
        if (text == "formca.pdf")
            return sheet(writeCaForm(w));
        if (text == "formseg.pdf")
            return sheet(writeSeGroupForm(w, 0));
        if (text == "formgdn.pdf")
            return sheet(writeGdnForm(w));
        if (text == "formrec.pdf")
            return sheet(writeReConSheet(w, 0, 0));
        if (text == "formgatg.pdf")
            return sheet(writeGattGrpForm(w));
        if (contains(text, "formgatc.pdf"))
            return sheet(gattCon(w, text, 0));
        if (contains(text, "formmwc.pdf"))
            return sheet(mwConFull(w, text));
        if (text == "formgrcp.pdf")
            return sheet(writeGrCpForm(w, 0));
        return std::nullopt;
    }

    if (text == "formcon.pdf") {
        // Authors already printed: slots 2 and 3 start after 3 and 6, or after 2 and 5 for Form
        // VA, whose main form holds one fewer.
        int authors = 3 * (k - 1) - (w.work_type == VA ? 1 : 0);
        int kind = 4;
        // A stand-alone CON has used kinds[0] in slot 1, so slot 2 takes kinds[1]. Behind another
        // form slot 2 takes kinds[0], and slots 3 and 4 the next two.
        if (w.work_type == CON)
            kind = k == 2 ? conKindOf(kinds, 1, 4) : k == 3 ? conKindOf(kinds, 2, 3) : 4;
        else
            kind = k == 2 ? conKindOf(kinds, 0, 4) : k <= 4 ? conKindOf(kinds, k - 2, 3) : 4;
        return sheet(writeConSheet(w, kind, authors));
    }
    if (text == "formrec.pdf") {
        // Form RE itself holds 3 claimants and 4 works, so slot 3 starts after 9 and 16. For a
        // stand-alone RE/CON slot 3 starts after 12 and 24.
        if (w.work_type == RE)
            return sheet(writeReConSheet(w, 3 + 6 * (k - 2), 4 + 12 * (k - 2)));
        return sheet(writeReConSheet(w, 6 * (k - 1), 12 * (k - 1)));
    }
    if (contains(text, "formgr_pph_con.pdf|")) {
        auto offset = numberIn(afterFirst(text, '|'));
        if (!offset)
            return std::nullopt;
        return sheet(writeGrPphConSheet(w, *offset));
    }
    if (contains(text, "formgatc.pdf|")) {
        // gattConSlots never writes past slot 3.
        if (k > 3)
            return std::nullopt;
        // The form in slot 1 tells which main form the sheet continues; 0 means it stands on its
        // own.
        int kind = plan.sheets[0] == "formgatt.pdf" ? 1 : plan.sheets[0] == "formgatg.pdf" ? 2 : 0;
        return sheet(gattCon(w, text, kind));
    }
    if (contains(text, "formmwc.pdf")) {
        // Nature texts reach slot 3 at most. Later slots hold owners only, and without a readable
        // offset they give nothing.
        if (k <= 3)
            return sheet(mwConFull(w, text));
        auto offset = numberIn(afterFirst(text, '*'));
        if (text.find('*') == std::string::npos || !offset)
            return std::nullopt;
        return sheet(writeMwConSheet(w, 0, *offset));
    }
    // Slot 3 starts after 28 issues.
    if (text == "formseg.pdf")
        return sheet(writeSeGroupForm(w, 14 * (k - 1)));
    if (contains(text, "formgrcp.pdf")) {
        int offset = 0;
        // For GR/CP on its own, fillSlots stored bare names, so the slot number gives the offset:
        // 38 for slot 3. Behind another form the offset is in the text, because CON or photograph
        // sheets may come before it.
        if (w.work_type == GRCP)
            offset = 19 * (k - 1);
        else if (text.find('|') != std::string::npos)
            offset = numberIn(afterFirst(text, '|')).value_or(0);
        return sheet(writeGrCpForm(w, offset));
    }
    if (text == "formrea.pdf")
        return sheet(writeReaForm(w), Notice::Addendum);
    return std::nullopt;
}

std::string srSelectionNotice(int choice)
{
    static const char *names[] = {"'PREVIOUS'", "'ALTERNATIVE'", "'CONTENTS'"};
    std::string text = "After Printing Form SR, be sure to circle *selection* in Space 1 to identify this "
                       "selection before sending your form to the Copyright Office.";
    // Any choice outside 1 to 3 gives an empty text, and the test also guards the names lookup.
    if (choice >= 1 && choice <= 3)
        return replaceAll(text, "*selection*", names[choice - 1]);
    return {};
}

std::string addendumNotice()
{
    return "After printing this form from Adobe Acrobat Reader" + cp1252::utf8(0xAE) +
           ", remember to sign both spaces 7 and 8 and also supply a 'date signed' value for space 8 "
           "before sending your form to the Copyright Office.";
}

// No Notice value stands for this text, so sheetForSlot never asks for it; the caller decides when
// to show it.
std::string formSrNotice()
{
    return "Since ownership of your Musical Composition and Sound Reording are not the same, you need to "
           "fill out and print Form SR in addition to Form PA (which you have just completed).  Be sure "
           "to save your work and print your Acrobat Reader" +
           cp1252::utf8(0xAE) + " form PA before continuing.  Press 'OK' below to continue to form SR.";
}

} // namespace tavro::output
