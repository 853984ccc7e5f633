// The group registrations: the Form GR/PPh/CON sheets of published photographs,
// the Form SE/Group sheets of serial issues, and Form G/DN for daily newspapers
// and newsletters.

#include <algorithm>

#include "core/forms.h"
#include "core/lists.h"
#include "address.h"
#include "fdf.h"
#include "writers.h"

namespace tavro::output {

namespace {

// One sheet's rows; the row loop and the count of entries both depend on it.
constexpr int kPhotosPerSheet = 17;
constexpr int kIssuesPerSheet = 14;

// The entries of a sheet: all of a list that fits one sheet, else those after the
// offset, at most a sheet full.
int entriesOnSheet(int count, int offset, int perSheet)
{
    // With 40 photographs and 17 to a sheet, offset 17 gives 17 entries and offset 34 gives the
    // last 6. A list that fits one sheet ignores the offset here, so the caller must pass 0 for
    // it, or the rows would load entries past the end. An offset at or past the end of a longer
    // list gives 0 or less, and the callers' loops do not run.
    return count <= perSheet ? count : std::min(count - offset, perSheet);
}

// The first `limit` characters of a text, counting a multi-byte character once.
std::string firstCharacters(const std::string &text, std::size_t limit)
{
    std::size_t characters = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. The count goes up
    // only at a first byte, and the cut falls just before the character that would exceed the
    // limit, so none is split. With limit 2, "éab" is cut at byte 3, where "b" starts, and gives
    // "éa".
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == limit)
            return text.substr(0, i);
    return text;
}

} // namespace

// `photoOffset` is how many photographs come before this sheet: 0 for the first, 17 for the
// second.
Sheet writeGrPphConSheet(WorkRecord w, int photoOffset)
{
    Sheet sheet{"formgr_pph_con.pdf", {}, {}};
    // A visual arts group takes its author and claimant from the record's first author and first
    // claimant; other work types use the fields kept for the photograph group.
    const bool vaGroup = w.work_type == WorkType::VA;
    sheet.add("author", vaGroup ? w.author1_name : w.grpph_author_name);
    sheet.add("claimant", vaGroup ? w.claimant1_name : w.grpph_claimant_name);
    const int count = entriesOnSheet(w.number_of_photographs, photoOffset, kPhotosPerSheet);
    for (int i = 1; i <= count; ++i) {
        // Replaces the photo fields of the local record, so the row below must be written before
        // the next load.
        photoList().load(w, photoOffset + i);
        // The blank numbers its rows 1 to 15, 17 and 18.
        const std::string k = std::to_string(i <= 15 ? i : i + 1);
        sheet.add("title" + k, w.photo_title);
        sheet.add("date" + k, formatDate(w.photo_month, w.photo_day, w.photo_year));
        sheet.add("nation" + k, blankCountryPlaceholder(w.photo_nation));
        sheet.add("description" + k, w.photo_description);
        // Prints the position in the whole list, not the row. At offset 17, the sixteenth entry is
        // photograph 33 and goes into the boxes ending in 17.
        sheet.add("number" + k, number(photoOffset + i));
    }
    addMailingAddress(sheet, w);
    return sheet;
}

Sheet writeSeGroupForm(WorkRecord w, int serialOffset)
{
    Sheet sheet{"formseg.pdf", {}, {}};
    sheet.add("Title", w.title);
    sheet.add("ISSN", w.issn);
    if (w.identical_prev_reg)
        sheet.add("no previous", "Yes");
    // With 30 issues and 14 to a sheet, offset 28 leaves 2 for the third sheet.
    const int count = entriesOnSheet(w.seg_num, serialOffset, kIssuesPerSheet);
    for (int i = 1; i <= count; ++i) {
        // Loads the issue at its place in the whole list, while the box names count from 1 again
        // on each sheet.
        serialList().load(w, serialOffset + i);
        const std::string k = std::to_string(i);
        sheet.add("list_vol" + k, w.seg_volume);
        sheet.add("list_num" + k, w.seg_number);
        sheet.add("list_date" + k, w.seg_issue_date);
        sheet.add("list_mdy" + k, formatDate(w.seg_pub_month, w.seg_pub_day, w.seg_pub_year));
    }

    sheet.add("name/address", w.seg_author_address);
    sheet.add("citizenship", blankCountryPlaceholder(w.author_nationality1));
    sheet.add("domicile", blankCountryPlaceholder(w.author_domicile1));
    sheet.add("nation of publication", blankCountryPlaceholder(w.published_nation));
    sheet.add("typed/printed name", w.app_name);
    using enum ContactPart;
    static const ContactBox contact[] = {
        {Name, "contact"}, {AddressLine, "address", AddressStyle::SerialContact},
        {Phone, "phone"}, {Fax, "fax #"}, {Email, "email address"},
        {DepositAccount, "account #"}, {DepositName, "account name"},
    };
    addContact(sheet, w, contact);
    addMailingAddress(sheet, w, {"Name", "street address", "City/State/zip"});
    return sheet;
}

Sheet writeGdnForm(WorkRecord w)
{
    Sheet sheet{"formgdn.pdf", {}, "formgdn.fdf"};
    // One box for the kind chosen; none while no kind was chosen.
    sheet.box("ck_newspaper", w.gdn_type == 1);
    sheet.box("ck_newsletter", w.gdn_type == 2);
    sheet.add("title", w.title);
    // Only the city and state are set, so the publication place cannot pick up any other part of
    // an address.
    sheet.add("citystate",
              formatAddress({.city = w.gdn_city, .state = w.gdn_state}, AddressStyle::PublicationPlace));
    if (w.identical_prev_reg)
        sheet.add("ck_prev_reg", "Yes");
    sheet.add("date", w.gdn_date);
    sheet.add("num_issues", std::to_string(w.gdn_number_issues));
    sheet.add("issn", w.issn);
    sheet.add("edition", w.gdn_edition);
    // The limit counts characters, not bytes, so accented letters do not shorten the text that
    // fits.
    sheet.add("authors", firstCharacters(w.gdn_author_address, 600));
    const std::pair<const char *, bool> natures[] = {{"ck_editing", w.gdn_author_editing},
                                                     {"ck_comp", w.gdn_author_compilation},
                                                     {"ck_text", w.gdn_author_text},
                                                     {"ck_other", w.gdn_author_other}};
    // An unticked kind adds no field, rather than a field with an empty value.
    for (const auto &[name, ticked] : natures)
        if (ticked)
            sheet.add(name, "Yes");
    // The description goes in only while its box is ticked; text typed before the box was cleared
    // stays off the form.
    if (w.gdn_author_other)
        sheet.add("other_desc", w.gdn_author_other_desc);
    // The first and last issue dates go in as separate numbers, since this form has a box for each
    // part, where the group sheets above print one formatted date.
    sheet.add("month", number(w.gdn_first_month));
    sheet.add("day", number(w.gdn_first_day));
    sheet.add("year", number(w.gdn_first_year));
    sheet.add("l_month", number(w.gdn_last_month));
    sheet.add("l_day", number(w.gdn_last_day));
    sheet.add("l_year", number(w.gdn_last_year));

    // The contact: the first address line is the street alone, the second carries
    // the city, state and ZIP code.
    using enum ContactPart;
    static const ContactBox contact[] = {
        {Name, "cont_name"}, {PhoneArea, "cont_areacode"}, {PhoneNumber, "cont_phone"},
        {Street1, "cont_addr"}, {AddressLine, "cont_addr1", AddressStyle::ContactSecondLine},
        {FaxArea, "cont_fax_area"}, {FaxNumber, "cont_fax"}, {Email, "cont_email"},
        {DepositName, "dep_name"}, {DepositAccount, "dep_no"},
    };
    addContact(sheet, w, contact);
    sheet.add("typed_name", w.app_name);
    addMailingAddress(sheet, w, {"cert_name", "cert_addr", "cert_citystate"});
    return sheet;
}

} // namespace tavro::output
