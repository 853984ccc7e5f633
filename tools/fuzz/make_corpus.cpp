// Writes the fuzz targets' seed corpus from the program's own writers: work files
// of several forms with every list filled, profiles, the FDF files of print buttons
// and command lines. Run once by hand; the corpus is kept in the source tree.
//
//   make_fuzz_corpus <corpus folder>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/forms.h"
#include "core/lists.h"
#include "core/profile.h"
#include "core/work_file.h"
#include "output/fdf.h"
#include "output/plan.h"
#include "output/print_buttons.h"

using namespace tavro;
namespace fs = std::filesystem;

namespace {

fs::path root;

void put(const std::string &target, const std::string &name, const std::string &bytes)
{
    fs::create_directories(root / target);
    std::ofstream(root / target / name, std::ios::binary) << bytes;
}

// A work of a form with answers in every text box, numbers and ticks set, and
// three records in every list.
WorkRecord sampleWork(WorkType workType)
{
    WorkRecord w;
    w.clear();
    int n = 0;
    for (const FieldInfo &field : savedFields()) {
        std::string name = field.name;
        if (name.size() > 5 && name.compare(name.size() - 5, 5, "_list") == 0)
            continue;
        ++n;
        switch (field.kind) {
        case FieldKind::Text:
        case FieldKind::OptionalText:
            setFieldText(w, field, n % 7 == 0 ? "1998" : n % 5 == 0 ? "O'Brien (Jr.) \"Ace\" caf\u00e9" : "Answer " + std::to_string(n));
            break;
        case FieldKind::Bool:
            setFieldText(w, field, n % 2 ? "True" : "False");
            break;
        default:
            setFieldText(w, field, std::to_string(n % 3 + 1));
        }
    }
    w.work_type = workType;
    const PackedList *lists[] = {&authorList(),     &photoList(),      &contributionList(),
                                 &serialList(),     &mwOwnerList(),    &reclaimantList(),
                                 &groupRenewalList(), &gattAuthorList(), &gattTitleList()};
    for (int record = 1; record <= 3; ++record) {
#define LIST_FIELD(kind, name) set(w.name, #name, record);
        auto set = [](auto &field, const char *name, int record) {
            using T = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<T, std::string>)
                field = std::string(name) + " " + std::to_string(record);
            else if constexpr (std::is_same_v<T, bool>)
                field = record % 2;
            else
                field = static_cast<T>(record);
        };
#include "core/list_fields.def"
#undef LIST_FIELD
        for (const PackedList *list : lists)
            list->store(w, record);
    }
    return w;
}

// What a save writes for the record: its text in the code page and the final line end.
std::string savedBytes(const WorkRecord &w) { return workFileBytes(w) + "\r\n"; }

// A work file's bytes with the piece of one field replaced.
std::string withPiece(const std::string &bytes, const std::string &field, const std::string &piece)
{
    std::size_t start = 0;
    for (int i = 0; i < findField(field)->position; ++i)
        start = bytes.find('\x9D', start) + 1;
    return bytes.substr(0, start) + piece + bytes.substr(bytes.find('\x9D', start));
}

// A work file's bytes with the first occurrence of one text replaced.
std::string replaced(const std::string &bytes, const std::string &text, const std::string &by)
{
    std::size_t at = bytes.find(text);
    if (at == std::string::npos) {
        std::fprintf(stderr, "make_fuzz_corpus: no \"%s\" to replace\n", text.c_str());
        std::exit(1);
    }
    return bytes.substr(0, at) + by + bytes.substr(at + text.size());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_corpus <corpus folder>\n");
        return 2;
    }
    root = argv[1];

    using enum WorkType;
    for (WorkType form : {TX, SR, GRPPHCON, RE, GATT, MW, SEG, GRCP}) {
        WorkRecord w = sampleWork(form);
        std::string name = workTypeName(form).substr(5);
        for (char &c : name)
            if (c == '/')
                c = '-';
        std::string bytes = savedBytes(w);
        if (form == TX || form == MW || form == GRCP)
            put("work_file", name + ".tvc", bytes);

        // The FDF files of the first two print buttons, naming the stand-in blanks.
        output::Plan plan = output::planSheets(w);
        auto kinds = output::conKinds(w);
        int written = 0;
        for (int k = 1; k <= output::kSlots && written < 2; ++k) {
            auto slot = output::sheetForSlot(w, plan, kinds, k);
            if (!slot)
                continue;
            put("fdf", name + "-" + std::to_string(k) + ".fdf",
                output::fdfBytes(slot->sheet, "forms/" + slot->sheet.pdfName));
            ++written;
        }
        if (form == TX) {
            put("command_line", "work-with-blanks", std::string("my work.tvc", 11) + '\0' + bytes);
            put("command_line", "tvp-inside-name", std::string("notes.tvp.tvc") + '\0' + bytes);
            put("work_file", "short.tvc", bytes.substr(0, bytes.size() / 3));
            put("work_file", "no-form.tvc", "Title only\xC2\x9D" "\r\n");
            // A truth value written as a number, which reads, and as a word, which
            // stops the reading in the middle of the file.
            put("work_file", "truth-number.tvc", withPiece(bytes, "g_desc_sound", "1"));
            put("work_file", "truth-word.tvc", withPiece(bytes, "g_desc_sound", "Yes"));
            put("command_line", "partly-read-work",
                std::string("partly.tvc") + '\0' + withPiece(bytes, "title_con", ""));
            // A word where a list record holds a truth value, and a file that lacks
            // only the mark after its last field.
            put("work_file", "list-truth-word.tvc",
                replaced(bytes, "dead_date_year 1\x9FTrue\x9F", "dead_date_year 1\x9FYes\x9F"));
            put("work_file", "no-last-mark.tvc", bytes.substr(0, bytes.size() - 3) + "\r\n");
            // A list whose last record lacks the mark that ends it.
            put("work_file", "unended-record.tvc", replaced(bytes, "\x9E\x9D", "\x9D"));
        }
        if (form == GRCP) {
            // A word where a list record holds a number, and the form number 19 cut to 1.
            put("work_file", "list-number-word.tvc",
                replaced(bytes, "grcp_periodical_title 1\x9F" "1\x9F", "grcp_periodical_title 1\x9FMarch\x9F"));
            std::size_t type = 0;
            for (int i = 0; i < findField("work_type")->position; ++i)
                type = bytes.find('\x9D', type) + 1;
            put("work_file", "cut-in-form-number.tvc", bytes.substr(0, type + 1));
        }
    }
    WorkRecord empty;
    empty.clear();
    empty.work_type = TX;
    put("work_file", "new-tx.tvc", savedBytes(empty));
    put("work_file", "lone-breaks.tvc", "A\rB\nC\x9D" "1\x9D\r\n");

    const std::string mark = "\x9D"; // the field mark in Windows-1252
    std::string full;
    for (int i = 0; i < 18; ++i)
        full += (i ? mark : "") + (i == 0 ? std::string("Home") : "Field " + std::to_string(i));
    put("profile", "Home.tvp", full + "\r\n");
    put("profile", "short.tvp", "Work" + mark + "Ann" + "\r\n");
    put("profile", "extra-marks.tvp", full + mark + mark + "left over\r\n");
    put("profile", "lines.tvp", "Two Lines" + mark + "a\rb\nc\r\n\r\n");
    put("profile", "bad-name.tvp", "../up" + mark + "x\r\n");
    put("profile", "long-name.tvp", std::string(300, 'l') + mark + "x\r\n");
    // At the largest size the program reads, without the final line end that a save
    // adds, and one byte over it.
    put("profile", "at-limit.tvp", "Large" + mark + std::string(kMostProfileBytes - 6, 'x'));
    put("profile", "over-limit.tvp", "Large" + mark + std::string(kMostProfileBytes - 5, 'x'));

    put("command_line", "empty", "");
    put("command_line", "profile", std::string("Home.tvp") + '\0' + full + "\r\n");
    put("command_line", "quoted", std::string("\"quoted.tvc\"") + '\0' + "x");
    put("command_line", "missing-work", "missing.tvc");
    put("command_line", "missing-profile", "/no/such/folder/Home.tvp");
    put("command_line", "damaged-work", std::string("damaged.tvc") + '\0' + "\x9D\x9D\xff\xfe garbage");
    put("command_line", "folder", "/tmp");
    put("command_line", "device", "/dev/zero");

    put("fdf", "not-fdf.fdf", "%PDF-1.4\r\n1 0 obj<<>>endobj\r\n");
    put("fdf", "no-blank.fdf", "%FDF-1.2\r\n1 0 obj<</FDF<</Fields[<</T(a)/V(b)>>]>>>>\r\nendobj\r\n");
    put("fdf", "missing-blank.fdf",
        "%FDF-1.2\r\n1 0 obj<</FDF<</Fields[<</T(a)/Kids[<</T(b)/V/Yes>>]>>]/F(forms/none.pdf)>>>>\r\nendobj\r\n");
    return 0;
}
