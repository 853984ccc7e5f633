// A filled sheet of every blank form, from the answers a real applicant would give:
// the form's first print button writes the FDF file, the filling layer fills the
// blank, and independent readers must find every answer the writer wrote, whole:
// pdftk's field dump in its own field, and the text that two different renderers
// (Poppler's pdftotext and MuPDF's mutool draw) find drawn on the pages. Set
// TAVROLUNE_SCREENSHOTS to keep each filled sheet, with its first page rendered by
// both, for a look.

#include <cstdio>
#include <filesystem>
#include <functional>

#include "core/forms.h"
#include "core/lists.h"
#include "output/fdf.h"
#include "output/issue.h"
#include "output/plan.h"
#include "output/print_buttons.h"
#include "pdf_readers.h"
#include "platform/form_filling.h"
#include "support/journey.h"

namespace tavro {

using enum WorkType;

namespace {

// A text of exactly `length` characters made of `words`, ending in "END", so that
// a reader sees whether the last of the longest answer a box takes was printed.
std::string sized(const std::string &words, std::size_t length)
{
    // Counts characters, not bytes, by skipping the UTF-8 continuation bytes (10xxxxxx): "café" is
    // 5 bytes but 4 characters. The lengths asked for are therefore the same for plain and
    // accented text.
    auto characters = [](const std::string &s) {
        std::size_t n = 0;
        for (unsigned char c : s)
            n += (c & 0xC0) != 0x80;
        return n;
    };
    std::string s;
    // The 4 set aside here and below are the characters of " END". `words` must not be empty, or
    // this loop would never finish, and `length` must be at least 4, or the next loop would take
    // characters from an empty string.
    while (characters(s) + 4 < length)
        s += (s.empty() ? "" : " ") + words;
    // A pass takes off one multi-byte character, or a plain one together with the character before
    // it, and never leaves half a character behind. It can therefore end one short of the target.
    while (characters(s) + 4 > length) { // drop whole characters from the end
        do
            s.pop_back();
        while ((static_cast<unsigned char>(s.back()) & 0xC0) == 0x80);
        s.pop_back();
    }
    // Makes up the character that the cut may have taken too many. For 60 characters of "Harbour
    // at dawn, café lights" (28), two copies and a space give 57; the cut leaves 55, one full stop
    // makes 56, and " END" brings it to 60, so the text closes with "ligh. END".
    while (characters(s) + 4 < length)
        s += ".";
    return s + " END";
}

void contact(WorkRecord &w)
{
    w.corr_name = "Ren\u00e9e Fran\u00e7ois";
    w.corr_addr_street1 = "1200 Harbour Lane";
    w.corr_addr_street2 = "Rear building";
    w.corr_apt = "4B";
    w.corr_city = "Austin";
    w.corr_state = "TX";
    w.corr_zip = "78701";
    w.corr_area_code = "512";
    w.corr_phone_number = "555-0142";
    w.corr_fax_area_code = "512";
    w.corr_fax = "555-0199";
    w.corr_email = "renee.francois@example.com";
    w.deposit_name = "Lantern Books Inc.";
    w.deposit_acct_number = "DA 044817";
    w.app_name = "Ren\u00e9e Fran\u00e7ois";
    w.app_date = "3/7/2004";
    w.cert_mail_name = "Lantern Books Inc., Attn: Rights Desk";
    w.cert_addr_street1 = "77 Cedar Road";
    w.cert_addr_street2 = "Floor 3";
    w.cert_addr_apt = "310";
    w.cert_addr_city = "Portland";
    w.cert_addr_state = "OR";
    w.cert_addr_zip = "97201";
}

// Fills the record's single set of author fields and stores them as author k. Every field is
// assigned on each call, blanks included, because the same fields serve all authors: without the
// empty strings, the employer of author 2 would still stand there when author 3 is stored. Author
// 1 is a foreign national, 2 works for hire, and 3 has died and wrote under a pseudonym.
void addAuthor(WorkRecord &w, int k, const std::string &name, const std::string &nature)
{
    w.author_name = name;
    w.author_employer = k == 2 ? "Lantern Books Inc." : "";
    w.birth_date_year = std::to_string(1950 + k);
    w.dead_date_year = k == 3 ? "2001" : "";
    w.author_nationality = k == 1 ? "Canada" : "United States";
    w.author_domicile = k == 1 ? "France" : "Country";
    w.author_nature = nature;
    w.for_hire = k == 2;
    w.anonymous = false;
    w.pseudo = k == 3;
    w.pseudo_name = k == 3 ? "M. Wren" : "";
    // The comparison binds tighter than the assignments, so both flags get the result of k != 2:
    // true for authors 1 and 3, while author 2 has only the text flag below.
    w.va_author_nature_2d = w.va_author_nature_photo = k != 2;
    w.va_author_nature_text = k == 2;
    w.se_collective_work = k == 1;
    // Must come last, once all the fields of author k are set.
    authorList().store(w, k);
}

// Three authors, two claimants, a derivation and the contact: a basic form's answers.
void basicForm(WorkRecord &w)
{
    // Accents and curly quotes take several bytes each in UTF-8, so this title is longer than 159
    // bytes though it has exactly 159 characters.
    w.title = sized("R\u00e9sum\u00e9 of the \u201cNorthern\u201d Lights", 159);
    w.prev_title = "Lights of the North (draft)";
    w.collective_title = "The Quarterly Review";
    w.work_nature = "Song lyrics and music";
    w.ser_volume = "IV";
    w.ser_number = "12";
    w.ser_issue_date = "Spring 2003";
    w.ser_on_pages = "41-58";
    w.se_copies_date = "March 2003";
    w.se_freq_pub = "Quarterly";
    // The count must agree with the authors stored below it, numbered from 1.
    w.num_authors = 3;
    addAuthor(w, 1, "Ren\u00e9e Fran\u00e7ois", "Entire text");
    addAuthor(w, 2, "Bo Chan", "Photographs and captions");
    addAuthor(w, 3, "Mar\u00eda Pe\u00f1a", "Foreword, index");
    w.year_completed = 2003;
    w.published = true;
    w.published_month = 3;
    w.published_day = 7;
    w.published_year = 2004;
    w.published_nation = "U.S.A.";
    // Claimants have numbered fields of their own instead of a list to store into. The first is a
    // person and the second an organisation, so both ways of naming a claimant are used.
    w.num_claimants = 2;
    w.claimant1_name = "Ren\u00e9e Fran\u00e7ois";
    w.claimant1_addr_street1 = "1200 Harbour Lane";
    w.claimant1_addr_city = "Austin";
    w.claimant1_addr_state = "TX";
    w.claimant1_addr_zip = "78701";
    w.claimant1_addr_country = "Country";
    w.claimant2_org = "Lantern Books";
    w.claimant2_addr_street1 = "77 Cedar Road";
    w.claimant2_addr_city = "Portland";
    w.claimant2_addr_state = "OR";
    w.claimant2_addr_zip = "97201";
    w.claimant_transfer = "By written agreement with the authors";
    w.prev_registration = true;
    w.prev_registration_sought = 3;
    w.prev_reg_number = "TX 5-123-456";
    w.prev_reg_year = 1999;
    w.derivative_work = sized("Earlier essays, revised; photographs from 1998", 435);
    // The line break is deliberate: it reaches the FDF as CR LF and is compared as LF after
    // asRead().
    w.material_added = "New text\r\nand photographs";
    contact(w);
    w.cert = 4;
    w.cert_name = "Ren\u00e9e Fran\u00e7ois";
}

// One form to fill: `answers` sets up a fresh record whose work_type is already `type`, and `pdf`
// is the blank that the plan must choose for it. `pdf` also names the copy kept for a look.
struct Case {
    WorkType type;
    const char *pdf;
    std::function<void(WorkRecord &)> answers;
};

// Only forms with a row here are filled and read back, so a new blank needs one of its own. Each
// list's count is set by hand and must match the entries stored. A text answer must not be exactly
// "Yes" or "Off", since the test takes those for tick boxes.
const Case kCases[] = {
    {TX, "formtx.pdf", basicForm},
    {PA, "formpa.pdf", basicForm},
    {SR, "formsr.pdf", [](WorkRecord &w) { basicForm(w); w.title = sized("Night Train \u2014 \u201cLive\u201d at the Caf\u00e9", 260); }},
    {VA, "formva.pdf", basicForm},
    {SE, "formse.pdf", basicForm},
    {GRPPHCON, "formgr_pph_con.pdf",
     [](WorkRecord &w) {
         w.grpph_author_name = "Bo Chan";
         w.grpph_claimant_name = "Lantern Books Inc.";
         w.number_of_photographs = 17;
         // Only the last photograph has a sized title, which tests the end of the list and a long
         // answer in one row. The index doubles as the day of March, so a row's date shows which
         // row it came from.
         for (int i = 1; i <= 17; ++i) {
             // On the page, a search for "Harbour 1" is also satisfied by "Harbour 10" or "Harbour
             // 17". It is the comparison with pdftk's dump, field by field, that proves each title
             // is in its own row.
             w.photo_title = i == 17 ? sized("Harbour at dawn, caf\u00e9 lights", 60) : "Harbour " + std::to_string(i);
             w.photo_month = 3, w.photo_day = static_cast<std::int16_t>(i), w.photo_year = 2004;
             w.photo_nation = "Canada";
             w.photo_description = i == 1 ? "Boats at the pier, seen from the ferry" : "Pier";
             photoList().store(w, i);
         }
         contact(w);
     }},
    {RE, "formre.pdf",
     [](WorkRecord &w) {
         w.num_renewal_claimants = 3;
         for (int k = 1; k <= 3; ++k) {
             // The three names differ while the address is the same for all, so the name is what
             // shows a claimant in the wrong place.
             w.reclaimant_name = k == 1 ? "Ren\u00e9e Fran\u00e7ois" : k == 2 ? "Bo Chan" : "Mar\u00eda Pe\u00f1a";
             w.reclaimant_addr_street1 = "1200 Harbour Lane";
             w.reclaimant_addr_city = "Austin";
             w.reclaimant_addr_state = "TX";
             w.reclaimant_addr_zip = "78701";
             w.reclaimant_claiming_as = k == 1 ? "the author" : "a child of the deceased author";
             reclaimantList().store(w, k);
         }
         w.title = "The Northern Lights";
         w.renewable_matter = "Entire text and illustrations";
         w.collective_title = "The Quarterly Review";
         w.ser_issue_date = "Spring 1976";
         w.re_renewable_name = "Ren\u00e9e Fran\u00e7ois";
         w.re_orig_reg_number = "A 123456";
         w.re_orig_claimant = "Lantern Books Inc.";
         // The publication and registration dates differ in month and day, so that a mix-up of the
         // two is seen even though the year is the same.
         w.re_pub_mo = 3, w.re_pub_day = 7, w.re_pub_year = 1976;
         w.re_reg_mo = 4, w.re_reg_day = 1, w.re_reg_year = 1976;
         w.num_group_renewals = 4;
         for (int k = 1; k <= 4; ++k) {
             w.re_contribution_title = "Essay " + std::to_string(k);
             w.re_periodical_title = "The Quarterly Review";
             w.re_volume = "II", w.re_number = std::to_string(k), w.re_issue_date = "Winter 1976";
             // Gives "B 91" to "B 94", so each renewal has a number of its own.
             w.re_registration_number = "B 9" + std::to_string(k);
             groupRenewalList().store(w, k);
         }
         contact(w);
         w.re_cert = 2;
         w.cert_name = "Mar\u00eda Pe\u00f1a";
     }},
    {GATT, "formgatt.pdf",
     [](WorkRecord &w) {
         w.title = sized("Les Lumi\u00e8res du Nord", 219);
         w.g_translation = "The Northern Lights";
         w.g_desc_literary = w.g_desc_sound = true;
         w.g_desc_sound_year = 1962;
         w.g_number_of_authors = 2;
         for (int k = 1; k <= 2; ++k) {
             w.gatt_author_name = k == 1 ? "Ren\u00e9e Fran\u00e7ois" : "Lo\u00efc Moreau";
             w.gatt_author_nationality = "France";
             w.gatt_author_domicile = k == 1 ? "Belgium" : "Country";
             // Only the second author has died; the first is stored with an empty year.
             w.gatt_dead_date_year = k == 2 ? "1990" : "";
             gattAuthorList().store(w, k);
         }
         w.published = true;
         w.published_year = 1962;
         w.published_nation = "France";
         w.g_owner_names = "\u00c9ditions du Nord";
         // A two-line address, so a line break is tested on this form as well; the group form
         // further down gives the same address on one line.
         w.g_owner_addresses = "12 rue des Lilas\r\n75011 Paris, France";
         w.g_owner_means = "By assignment from the authors";
         w.g_limitation = sized("The cover photograph is excluded", 273);
         w.prev_registration = true;
         w.prev_reg_number = "A 77001";
         w.prev_reg_year = 1963;
         contact(w);
         w.gatt_cert = 3;
         w.cert_name = "\u00c9ditions du Nord";
     }},
    {MW, "formmw.pdf",
     [](WorkRecord &w) {
         // The repeated text ends in a curly apostrophe of three bytes, which the cut must remove
         // whole. Four copies of 37 characters with spaces make 151; one pass drops the apostrophe
         // and seven more drop two characters each, leaving 136, and " END" makes 140.
         w.title = sized("Orbit 7 signal processor, revision C\u2019", 140);
         w.nature_of_deposit = "Four plots of the layers";
         w.num_mw_owners = 1;
         w.mw_ownerorg = "Orbit Labs";
         w.mw_owner_addr_street1 = "400 Main Street";
         w.mw_owner_addr_city = "Chicago";
         w.mw_owner_addr_state = "IL";
         w.mw_owner_addr_zip = "60601";
         w.mw_owner_nationality = "United States";
         w.mw_owner_domicile = "Country";
         w.mw_derivation = 2;
         // The owner is stored only after mw_derivation is set, since that answer belongs to the
         // owner and not to the work.
         mwOwnerList().store(w, 1);
         w.commercial_exploit = true;
         w.exploit_month = 5, w.exploit_day = 2, w.exploit_year = 2003;
         w.exploit_nation = "Germany";
         w.exploit_nationality = "United States";
         w.mw_contribution = "Entire mask work";
         contact(w);
     }},
    {CON, "formcon.pdf",
     [](WorkRecord &w) {
         w.con_title = "The Northern Lights";
         w.con_claimants = "Ren\u00e9e Fran\u00e7ois, 1200 Harbour Lane, Austin, TX 78701";
         w.con_type = 1;
         w.title_con = true;
         // By far the longest answer of all. The page check looks for it as one unbroken string,
         // so it must be drawn entire and in order, with nothing between its lines.
         w.con_title2 = sized("Also known as \u201cLumi\u00e8res\u201d; earlier drafts", 4150);
         w.num_authors = 3;
         addAuthor(w, 1, "Ren\u00e9e Fran\u00e7ois", "Entire text");
         addAuthor(w, 2, "Bo Chan", "Photographs");
         addAuthor(w, 3, "Mar\u00eda Pe\u00f1a", "Index");
         contact(w);
     }},
    {REA, "formrea.pdf",
     [](WorkRecord &w) {
         // This form has rea_ fields for its phone, fax and email, with the area code inside the
         // number, so contact() is not called.
         w.rea_title = "The Northern Lights";
         w.rea_author_name = "Ren\u00e9e Fran\u00e7ois";
         w.rea_author_nationality_domicile = "Canada / France";
         w.rea_published_month = 3, w.rea_published_day = 7, w.rea_published_year = 1950;
         w.rea_published_nation = "U.S.A.";
         w.rea_manufacture = true;
         w.rea_manufacture_country = "Canada";
         w.rea_manufacture_processes = "Offset printing and binding";
         w.rea_deposit = 2;
         w.rea_deposit_reason = "No complete copy survives; the publisher\u2019s archive was lost.";
         w.rea_daytime_phone = "(512) 555-0142";
         w.rea_fax = "(512) 555-0199";
         w.rea_email = "renee.francois@example.com";
     }},
    {CA, "formca.pdf",
     [](WorkRecord &w) {
         w.title = "The Northern Lights";
         w.ca_reg_number = "TX 5-123-456";
         w.ca_reg_year = 1999;
         w.ca_author_names = "Ren\u00e9e Fran\u00e7ois";
         w.ca_claimant_names = "Ren\u00e9e Fran\u00e7ois; Lantern Books";
         w.ca_line_number = "2a";
         w.ca_line_heading = "Name of author";
         // The wrong and the corrected name differ only in their accents, so a sheet that lost
         // them would show the same name twice and fail on the corrected one.
         w.ca_incorrect_info = "Renee Francois";
         w.ca_correct_info = "Ren\u00e9e Fran\u00e7ois";
         w.ca_explanation = sized("The accents of the author\u2019s name were lost", 257);
         w.ca_amp_line_number = "6b";
         w.ca_amp_line_heading = "Material added";
         w.ca_amp_info = "The photographs were also new.";
         contact(w);
         w.cert = 4;
         w.cert_name = "Ren\u00e9e Fran\u00e7ois";
     }},
    {SEG, "formseg.pdf",
     [](WorkRecord &w) {
         w.title = sized("The Harbour Gazette", 200);
         w.issn = "1234-5679";
         w.identical_prev_reg = true;
         w.seg_num = 14;
         // Fourteen issues, each with its number, week and day of January taken from k, so no two
         // rows are alike.
         for (int k = 1; k <= 14; ++k) {
             w.seg_volume = "12", w.seg_number = std::to_string(k), w.seg_issue_date = "Week " + std::to_string(k);
             w.seg_pub_month = 1, w.seg_pub_day = static_cast<std::int16_t>(k), w.seg_pub_year = 2004;
             serialList().store(w, k);
         }
         w.seg_author_address = "Harbour Press Ltd., 9 Quay Street, Halifax, Nova Scotia";
         w.author_nationality1 = "Canada";
         w.author_domicile1 = "Canada";
         w.published_nation = "Canada";
         contact(w);
     }},
    {GDN, "formgdn.pdf",
     [](WorkRecord &w) {
         w.gdn_type = 2;
         w.title = "The Harbour Letter";
         w.gdn_city = "Halifax";
         w.gdn_state = "NS";
         w.identical_prev_reg = true;
         w.gdn_date = "March 2004";
         w.gdn_number_issues = 22;
         w.gdn_edition = "Morning";
         // Long enough to wrap many times in its box; squeezing both sides lets the wrapped text
         // match the answer.
         w.gdn_author_address = sized("Harbour Press Ltd., employer for hire, 9 Quay Street, Halifax", 600);
         w.gdn_author_editing = w.gdn_author_other = true;
         w.gdn_author_other_desc = "Photographs";
         w.gdn_first_month = 3, w.gdn_first_day = 1, w.gdn_first_year = 2004;
         w.gdn_last_month = 3, w.gdn_last_day = 31, w.gdn_last_year = 2004;
         contact(w);
     }},
    {RECON, "formrec.pdf",
     [](WorkRecord &w) {
         w.title = "The Quarterly Review";
         w.recon_claimant1 = "Ren\u00e9e Fran\u00e7ois, 1200 Harbour Lane, Austin, TX 78701";
         w.num_renewal_claimants = 6;
         // Here the number stands inside the name, so "Claimant 1 Pérez" can't be mistaken for
         // part of another claimant's name.
         for (int k = 1; k <= 6; ++k) {
             w.reclaimant_name = "Claimant " + std::to_string(k) + " P\u00e9rez";
             w.reclaimant_addr_street1 = "1200 Harbour Lane";
             w.reclaimant_addr_city = "Austin";
             w.reclaimant_addr_state = "TX";
             w.reclaimant_addr_zip = "78701";
             w.reclaimant_claiming_as = "a child of the deceased author";
             reclaimantList().store(w, k);
         }
         w.num_group_renewals = 12;
         // Twelve contributions, with k as the day in January. The registration numbers run from
         // "B 91" to "B 912", so the first is also found inside the last three, and again only the
         // field dump tells the rows apart.
         for (int k = 1; k <= 12; ++k) {
             w.re_contribution_title = "Essay " + std::to_string(k);
             w.re_periodical_title = "The Quarterly Review";
             w.re_volume = "II", w.re_number = std::to_string(k), w.re_issue_date = "Winter 1976";
             w.re_publication_date_mo = 1, w.re_publication_date_day = static_cast<std::int16_t>(k);
             w.re_publication_date_year = 1976;
             w.re_registration_number = "B 9" + std::to_string(k);
             groupRenewalList().store(w, k);
         }
         contact(w);
     }},
    {GATTGRP, "formgatg.pdf",
     [](WorkRecord &w) {
         w.gattgrp_number_of_titles = 10;
         // The degree sign puts a character outside ASCII in every title, while the translations
         // stay plain.
         for (int k = 1; k <= 10; ++k) {
             w.gattgrptitle_title = "Chanson n\u00b0 " + std::to_string(k);
             w.gattgrptitle_translation = "Song no. " + std::to_string(k);
             gattTitleList().store(w, k);
         }
         w.gattgrp_musical = w.gattgrp_sound = true;
         w.gattgrp_sound_year = 1962;
         w.g_number_of_authors = 2;
         for (int k = 1; k <= 2; ++k) {
             w.gatt_author_name = k == 1 ? "Ren\u00e9e Fran\u00e7ois" : "Lo\u00efc Moreau";
             w.gatt_author_nationality = "France";
             w.gatt_author_domicile = "France";
             // Cleared on purpose, so that neither author carries a year of death.
             w.gatt_dead_date_year = "";
             gattAuthorList().store(w, k);
         }
         w.published = true;
         w.published_year = 1962;
         w.published_nation = "France";
         w.g_owner_names = "\u00c9ditions du Nord";
         w.g_owner_addresses = "12 rue des Lilas, 75011 Paris, France";
         w.g_owner_means = "By assignment from the authors";
         w.g_limitation = "None";
         w.prev_registration = true;
         w.gatt_prev_reg_title = "Chansons";
         w.prev_reg_number = "EU 7001";
         w.prev_reg_year = 1963;
         contact(w);
         w.gatt_cert = 1;
     }},
    {GATTCON, "formgatc.pdf",
     [](WorkRecord &w) {
         // Accented letters recur throughout the 550 characters, so the writer and both renderers
         // must get them right to the end and not just in the first line.
         w.title = sized("Les Lumi\u00e8res du Nord, \u00e9dition revue", 550);
         w.gattcon_type_owners = w.gattcon_type_limitation = true;
         w.gattcon_owner_names = "\u00c9ditions du Nord; Lo\u00efc Moreau";
         w.gattcon_owner_addresses = "12 rue des Lilas, 75011 Paris";
         w.gattcon_owner_means = "By assignment";
         w.gattcon_limitation = "The cover photograph is excluded.";
     }},
    {MWCON, "formmwc.pdf",
     [](WorkRecord &w) {
         w.title = "Orbit 7 signal processor";
         w.mwcon_type_deposit = true;
         w.mwcon_deposit = sized("Layer plots 1 to 12 and the metal mask, described", 800);
         w.num_mw_owners = 3;
         for (int k = 1; k <= 3; ++k) {
             // Owner 1 is an organisation and owners 2 and 3 are persons. The empty strings
             // matter: the same fields serve each owner in turn, and "Orbit Labs" would otherwise
             // still be there when the next is stored.
             w.mw_ownerorg = k == 1 ? "Orbit Labs" : "";
             w.mw_owner_name = k == 1 ? "" : k == 2 ? "Ren\u00e9e Fran\u00e7ois" : "Bo Chan";
             w.mw_owner_addr_street1 = "400 Main Street";
             w.mw_owner_addr_city = "Chicago";
             w.mw_owner_addr_zip = "60601";
             w.mw_owner_nationality = "United States";
             w.mw_owner_domicile = k == 3 ? "Canada" : "Country";
             // Takes the values 1, 2 and 3 in turn, so each owner has a different derivation.
             w.mw_derivation = static_cast<std::int16_t>(k);
             mwOwnerList().store(w, k);
         }
     }},
    {GRCP, "formgrcp.pdf",
     [](WorkRecord &w) {
         w.grcp_type = 1;
         w.grcp_author_name = "Ren\u00e9e Fran\u00e7ois";
         w.grcp_claimant_name = "Lantern Books Inc.";
         w.number_of_periodicals = 19;
         for (int k = 1; k <= 19; ++k) {
             // As with the photographs, only the last of the 19 rows has the sized title; the
             // others are told apart by their number.
             w.grcp_contribution_title = k == 19 ? sized("A caf\u00e9 on the pier", 80) : "Column " + std::to_string(k);
             w.grcp_periodical_title = "The Harbour Gazette";
             w.grcp_volume = "12", w.grcp_number = std::to_string(k), w.grcp_issue_date = "Week " + std::to_string(k);
             w.grcp_pages = "4";
             w.grcp_country = "Canada";
             w.grcp_publication_date_mo = 1, w.grcp_publication_date_day = static_cast<std::int16_t>(k);
             w.grcp_publication_date_year = 2004;
             contributionList().store(w, k);
         }
     }},
};

// A value as pdftk gives it back: line breaks as LF.
std::string asRead(std::string value)
{
    // Only the pair CR LF is changed, so "New text\r\nand photographs" is expected as "New
    // text\nand photographs"; a CR standing alone would be left as it is.
    return output::replaceAll(std::move(value), "\r\n", "\n");
}

using FilledSheets = test::Journey;

// These tests run a second time under a locale that writes decimals with a comma
// (tests/CMakeLists.txt), which asks for this check: a locale that could not be made
// fails here rather than leaving that run to pass under the C locale unseen.
TEST(CommaLocale, IsInEffectWhereAsked)
{
    // Only whether the variable is set counts, so even an empty value asks for the check.
    if (!qEnvironmentVariableIsSet("TAVROLUNE_COMMA_LOCALE"))
        GTEST_SKIP() << "run under the environment's own locale";
    char text[16];
    // printf follows the C locale in force in the process, so this shows whether the comma locale
    // was really taken up and not merely named in the environment.
    std::snprintf(text, sizeof text, "%.1f", 0.5);
    EXPECT_STREQ(text, "0,5") << "the comma locale was not made: LOCPATH=" << qgetenv("LOCPATH").constData()
                              << ", LC_ALL=" << qgetenv("LC_ALL").constData();
}

// Each answer is followed from the record to the page: plan, first sheet, fields written, form
// filled, fields and text read back. The ASSERTs end the whole test, leaving later forms unread,
// because nothing after them would make sense; the EXPECTs let the remaining fields be checked.
TEST_F(FilledSheets, EveryFormShowsEveryAnswerInItsOwnField)
{
    ASSERT_TRUE(test::haveCommand("pdftk") && test::haveCommand("pdftotext") && test::haveCommand("mutool"));
    const QByteArray keep = qgetenv("TAVROLUNE_SCREENSHOTS");
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.pdf);
        // A new record for each form, so that no answer of the previous one can turn up on this
        // sheet.
        WorkRecord w;
        w.work_type = c.type;
        c.answers(w);
        const output::Plan plan = output::planSheets(w);
        // Slot 1 is the form's first print button; sheets behind further buttons are not filled
        // here.
        auto slot = output::sheetForSlot(w, plan, output::conKinds(w), 1);
        ASSERT_TRUE(slot);
        // Guards against reading back the wrong blank, which might share enough field names to
        // look half right.
        ASSERT_EQ(slot->sheet.pdfName, c.pdf);

        // The desktop outlives the loop, so it is emptied first; the single entry expected below
        // is then the one this form's button produced.
        desktop.filled.clear();
        ASSERT_TRUE(output::issueSheet(program, slot->sheet)) << desktop.lastMessage();
        ASSERT_EQ(desktop.filled.size(), 1u);
        // The button only leaves its request in desktop.filled; the real filling layer is called
        // here, on that request.
        auto form = platform::fillForm(desktop.filled[0]);
        ASSERT_TRUE(form) << form.error();
        const std::string filled = form.value().path;
        if (!keep.isEmpty()) {
            const std::string kept = keep.toStdString() + "/filled-" + c.pdf;
            // The folder must already exist, as copy_file throws when it can't write. Overwriting
            // lets a second run replace the sheets of the first.
            std::filesystem::copy_file(filled, kept, std::filesystem::copy_options::overwrite_existing);
            // Drops the four characters of ".pdf", so "filled-formtx.pdf" gives pictures whose
            // names begin with "filled-formtx".
            const std::string stem = kept.substr(0, kept.size() - 4);
            test::runCommand("pdftoppm -r 60 -f 1 -l 1 -png " + test::quoted(kept) + " " + test::quoted(stem + "-poppler"));
            test::runCommand("mutool draw -q -r 60 -o " + test::quoted(stem + "-mupdf.png") + " " + test::quoted(kept) + " 1");
        }

        const auto fields = test::pdftkFields(filled);
        const std::string poppler = test::squeezed(test::pdftotext(filled));
        const std::string mupdf = test::squeezed(test::mutoolText(filled));
        // One clear message in place of a failure for every answer when the renderer gives no text
        // at all.
        ASSERT_FALSE(mupdf.empty()) << "mutool drew nothing";
        for (const std::string &warning : test::mutoolWarnings(filled))
            ADD_FAILURE() << "mutool: " << warning;
        // Goes through the fields the writer wrote, not those the blank has, so a field left
        // unwritten is not checked here.
        for (const output::FieldValue &f : slot->sheet.fields) {
            SCOPED_TRACE("field \"" + f.name + "\"");
            auto found = fields.find(f.name);
            ASSERT_NE(found, fields.end());
            // Tick boxes are known by their value alone. They are compared in the dump only, since
            // a tick leaves no word to search for on the page.
            if (f.value == "Yes" || f.value == "Off") {
                EXPECT_EQ(found->second.type, "Button");
                EXPECT_EQ(found->second.value, f.value);
                continue;
            }
            // The dump must match character for character, so a cut answer fails here even if its
            // beginning is in place.
            EXPECT_EQ(found->second.value, asRead(f.value));
            // The answer is squeezed in the same way as the page texts, so that both have the same
            // spacing when one is sought in the other.
            const std::string shown = test::squeezed(f.value);
            // An empty answer would be found in any text, and a lone space in nearly any, so
            // searching for them would prove nothing.
            if (shown != " " && !shown.empty()) {
                EXPECT_NE(poppler.find(shown), std::string::npos) << "Poppler does not draw: " << f.value;
                EXPECT_NE(mupdf.find(shown), std::string::npos) << "MuPDF does not draw: " << f.value;
            }
        }
    }
}

} // namespace
} // namespace tavro
