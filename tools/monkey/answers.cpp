// Answers a real applicant would give, chosen to pass every page's checks: years
// not after this year, dates as the pages take them, counts of two or three for
// the lists, a country for every nationality and domicile.

#include "answers.h"

#include <string>

#include "core/forms.h"
#include "core/lists.h"

namespace tavro::monkey {
namespace {

// These are plain fields with no list record among them, and no other helper writes them, so this
// call may stand anywhere in the sequence in fillAnswers.
void contact(WorkRecord &w)
{
    w.corr_name = "Ren\u00e9e Fran\u00e7ois";
    w.corr_addr_street1 = "1200 Harbour Lane";
    w.corr_apt = "4B";
    w.corr_city = "Austin";
    w.corr_state = "TX";
    w.corr_zip = "78701";
    w.corr_area_code = "512";
    w.corr_phone_number = "555-0142";
    w.corr_email = "renee@example.com";
    w.deposit_name = "Lantern Books Inc.";
    w.deposit_acct_number = "DA 044817";
    w.app_name = "Ren\u00e9e Fran\u00e7ois";
    // Read as month/day/year, this is the very day that basic() gives as the publication date, 3,
    // 7 and 2004, so the application is not dated before the publication.
    w.app_date = "3/7/2004";
    w.cert_mail_name = "Lantern Books Inc.";
    w.cert_addr_street1 = "77 Cedar Road";
    w.cert_addr_apt = "310";
    w.cert_addr_city = "Portland";
    w.cert_addr_state = "OR";
    w.cert_addr_zip = "97201";
    w.cert = 4;
    w.re_cert = 2;
    w.gatt_cert = 3;
    w.cert_name = "Ren\u00e9e Fran\u00e7ois";
}

// Each pass fills the one set of current-author fields and store() packs them into the list as
// record k. The fields keep their values between passes, so every pass assigns each of them, with
// an empty string or false where an author has nothing to say.
void authors(WorkRecord &w)
{
    static const char *const names[] = {"Ren\u00e9e Fran\u00e7ois", "Bo Chan", "Mar\u00eda Pe\u00f1a"};
    // The count, the loop bound and the size of names must change together: k runs from 1 to 3 and
    // reads names[0] to names[2], so a fourth pass would read beyond the array.
    w.num_authors = 3;
    for (int k = 1; k <= 3; ++k) {
        w.author_name = names[k - 1];
        // Only the second author is made for hire, and only that one has an employer; for_hire
        // below tests the same k. The empty string on the third pass keeps the second author's
        // employer out of the third record.
        w.author_employer = k == 2 ? "Lantern Books Inc." : "";
        w.birth_date_year = std::to_string(1950 + k);
        w.dead_date_year = k == 3 ? "2001" : "";
        w.author_nationality = k == 1 ? "Canada" : "United States";
        w.author_domicile = ""; // a nationality or a domicile, never both
        w.author_nature = k == 1 ? "Entire text" : k == 2 ? "Photographs" : "Foreword";
        w.for_hire = k == 2;
        w.anonymous = false;
        w.pseudo = k == 3;
        w.pseudo_name = k == 3 ? "M. Wren" : "";
        // The comparison is evaluated first and its result goes to both flags. Authors 1 and 3 get
        // these two and author 2 gets the text flag below, so no author is left without a kind of
        // contribution.
        w.va_author_nature_2d = w.va_author_nature_photo = k != 2;
        w.va_author_nature_text = k == 2;
        w.se_collective_work = k == 1;
        authorList().store(w, k);
    }
    // These two are set apart from the loop because store() is not called after them. They repeat
    // the first author's answers, a nationality of Canada and no domicile, and must follow any
    // change made to k == 1 above.
    w.author_nationality1 = "Canada";
    w.author_domicile1 = "";
}

// Some of these values are only defaults: fillAnswers later replaces the title for every form, and
// the publication and earlier registration details for a few of them.
void basic(WorkRecord &w)
{
    w.title = "The Northern Lights";
    w.prev_title = "Lights of the North";
    w.collective_title = "The Quarterly Review";
    w.work_nature = "Text and photographs";
    w.ser_volume = "IV";
    w.ser_number = "12";
    w.ser_issue_date = "Spring 2003";
    w.ser_on_pages = "41-58";
    w.se_copies_date = "March 2003";
    w.se_freq_pub = "Quarterly";
    authors(w);
    // The years are kept in order: an earlier registration in 1999, completion in 2003,
    // publication in 2004.
    w.year_completed = 2003;
    w.published = true;
    w.published_month = 3;
    w.published_day = 7;
    w.published_year = 2004;
    w.published_nation = "United States";
    // Claimants have numbered fields of their own rather than a packed list, so the count must
    // match the claimant1 to claimant3 blocks filled by hand below.
    w.num_claimants = 3;
    w.claimant1_name = "Ren\u00e9e Fran\u00e7ois";
    w.claimant1_addr_street1 = "1200 Harbour Lane";
    w.claimant1_addr_city = "Austin";
    w.claimant1_addr_state = "TX";
    w.claimant1_addr_zip = "78701";
    w.claimant1_addr_country = "United States";
    // The second claimant is an organisation with no personal name, while the first and third are
    // persons, so both ways of naming a claimant occur in one work.
    w.claimant2_org = "Lantern Books";
    w.claimant2_addr_street1 = "77 Cedar Road";
    w.claimant2_addr_city = "Portland";
    w.claimant2_addr_state = "OR";
    w.claimant2_addr_zip = "97201";
    w.claimant2_addr_country = "United States";
    w.claimant3_name = "Bo Chan";
    w.claimant3_addr_street1 = "9 Quay Street";
    w.claimant3_addr_city = "Halifax";
    w.claimant3_addr_state = "NS";
    w.claimant3_addr_zip = "B3H 1A1";
    w.claimant3_addr_country = "Canada";
    w.claimant_transfer = "By written agreement with the authors";
    w.prev_registration = true;
    w.prev_registration_sought = 3;
    w.prev_reg_number = "TX 5-123-456";
    w.prev_reg_year = 1999;
    w.derivative_work = "Earlier essays, revised";
    w.material_added = "New text and photographs";
}

void photos(WorkRecord &w)
{
    w.grpph_author_name = "Bo Chan";
    w.grpph_claimant_name = "Lantern Books Inc.";
    // The count is written separately from the records, so it has to equal the number of store()
    // calls in the loop.
    w.number_of_photographs = 3;
    for (int i = 1; i <= 3; ++i) {
        w.photo_title = "Harbour " + std::to_string(i);
        // The day follows the record number, so that records can be told apart: i = 2 gives
        // "Harbour 2" with month 3, day 2, year 2004. The cast makes the narrowing from int
        // explicit.
        w.photo_month = 3, w.photo_day = static_cast<std::int16_t>(i), w.photo_year = 2004;
        w.photo_nation = "Canada";
        w.photo_description = "Boats at the pier";
        photoList().store(w, i);
    }
}

// Two lists are filled here, the renewal claimants and the group of contributions, each with its
// own count that must match its loop.
void renewals(WorkRecord &w)
{
    w.num_renewal_claimants = 2;
    for (int k = 1; k <= 2; ++k) {
        w.reclaimant_name = k == 1 ? "Ren\u00e9e Fran\u00e7ois" : "Bo Chan";
        w.reclaimant_addr_street1 = "1200 Harbour Lane";
        w.reclaimant_addr_city = "Austin";
        w.reclaimant_addr_state = "TX";
        w.reclaimant_addr_zip = "78701";
        w.reclaimant_claiming = 1;
        w.reclaimant_claiming_as = "the author";
        reclaimantList().store(w, k);
    }
    w.renewable_matter = "Entire text and illustrations";
    w.re_renewable_name = "Ren\u00e9e Fran\u00e7ois";
    w.re_orig_reg_number = "A 123456";
    w.re_orig_claimant = "Lantern Books Inc.";
    w.re_pub_mo = 3, w.re_pub_day = 7, w.re_pub_year = 1976;
    // Registration on 4/1/1976 comes after the publication on 3/7/1976 set just above.
    w.re_reg_mo = 4, w.re_reg_day = 1, w.re_reg_year = 1976;
    w.recon_claimant1 = "Ren\u00e9e Fran\u00e7ois, 1200 Harbour Lane, Austin, TX 78701";
    w.num_group_renewals = 2;
    // For k = 2 the record holds "Essay 2", number "2", the date 1/2/1976 and the registration
    // number "B 92".
    for (int k = 1; k <= 2; ++k) {
        w.re_contribution_title = "Essay " + std::to_string(k);
        w.re_periodical_title = "The Quarterly Review";
        w.re_volume = "II", w.re_number = std::to_string(k), w.re_issue_date = "Winter 1976";
        w.re_publication_date_mo = 1, w.re_publication_date_day = static_cast<std::int16_t>(k);
        w.re_publication_date_year = 1976;
        w.re_registration_number = "B 9" + std::to_string(k);
        groupRenewalList().store(w, k);
    }
}

void restored(WorkRecord &w)
{
    w.g_translation = "The Northern Lights";
    w.g_desc_literary = w.g_desc_sound = true;
    w.g_desc_sound_year = 1962;
    w.g_number_of_authors = 2;
    for (int k = 1; k <= 2; ++k) {
        w.gatt_author_name = k == 1 ? "Ren\u00e9e Fran\u00e7ois" : "Lo\u00efc Moreau";
        w.gatt_author_nationality = "France";
        w.gatt_author_domicile = k == 1 ? "Belgium" : "France";
        // The date belongs to the second author alone; the first pass writes an empty string so
        // that nothing already in the field gets into record 1.
        w.gatt_dead_date_year = k == 2 ? "1990" : "";
        gattAuthorList().store(w, k);
    }
    w.g_owner_names = "\u00c9ditions du Nord";
    w.g_owner_addresses = "12 rue des Lilas, 75011 Paris, France";
    w.g_owner_means = "By assignment from the authors";
    w.g_limitation = "The cover photograph is excluded";
    w.gatt_prev_reg_title = "Chansons";
    w.gattgrp_number_of_titles = 3;
    for (int k = 1; k <= 3; ++k) {
        w.gattgrptitle_title = "Chanson " + std::to_string(k);
        w.gattgrptitle_translation = "Song " + std::to_string(k);
        gattTitleList().store(w, k);
    }
    w.gattgrp_musical = w.gattgrp_sound = true;
    w.gattgrp_sound_year = 1962;
    w.gattcon_type_owners = w.gattcon_type_limitation = true;
    w.gattcon_owner_names = "\u00c9ditions du Nord";
    w.gattcon_owner_addresses = "12 rue des Lilas, 75011 Paris";
    w.gattcon_owner_means = "By assignment";
    w.gattcon_limitation = "The cover photograph is excluded.";
}

void maskWorks(WorkRecord &w)
{
    w.nature_of_deposit = "Four plots of the layers";
    w.num_mw_owners = 2;
    for (int k = 1; k <= 2; ++k) {
        // Owner 1 is an organisation and owner 2 a person. Without the empty string on the second
        // pass, record 2 would still carry the organisation from record 1.
        w.mw_ownerorg = k == 1 ? "Orbit Labs" : "";
        w.mw_owner_name = k == 1 ? "" : "Bo Chan";
        w.mw_owner_addr_street1 = "400 Main Street";
        w.mw_owner_addr_city = "Chicago";
        w.mw_owner_addr_state = "IL";
        w.mw_owner_addr_zip = "60601";
        w.mw_owner_nationality = "United States";
        w.mw_owner_domicile = "";
        // Takes the values 1 and 2 in turn, so the two records differ in this choice as well.
        w.mw_derivation = static_cast<std::int16_t>(k);
        mwOwnerList().store(w, k);
    }
    w.commercial_exploit = true;
    w.exploit_month = 5, w.exploit_day = 2, w.exploit_year = 2003;
    w.exploit_nation = "Germany";
    w.exploit_nationality = "United States";
    w.mw_contribution = "Entire mask work";
    w.mwcon_type_deposit = true;
    w.mwcon_deposit = "Layer plots 1 to 12";
}

void others(WorkRecord &w)
{
    w.con_title = "The Northern Lights";
    w.con_claimants = "Ren\u00e9e Fran\u00e7ois, 1200 Harbour Lane, Austin, TX 78701";
    w.con_type = 1;
    w.title_con = true;
    w.con_title2 = "Also known as Lumi\u00e8res";

    w.rea_title = "The Northern Lights";
    w.rea_author_name = "Ren\u00e9e Fran\u00e7ois";
    w.rea_author_nationality_domicile = "Canada / France";
    w.rea_published_month = 3, w.rea_published_day = 7, w.rea_published_year = 1950;
    w.rea_published_nation = "United States";
    w.rea_manufacture = true;
    w.rea_manufacture_country = "Canada";
    w.rea_manufacture_processes = "Offset printing and binding";
    w.rea_deposit = 2;
    w.rea_deposit_reason = "No complete copy survives.";
    w.rea_daytime_phone = "(512) 555-0142";
    w.rea_email = "renee@example.com";

    // The number and year are those that basic() gives for the earlier registration, so the two
    // should be changed together.
    w.ca_reg_number = "TX 5-123-456";
    w.ca_reg_year = 1999;
    w.ca_author_names = "Ren\u00e9e Fran\u00e7ois";
    w.ca_claimant_names = "Ren\u00e9e Fran\u00e7ois; Lantern Books";
    w.ca_line_number = "2a";
    w.ca_line_heading = "Name of author";
    w.ca_incorrect_info = "Renee Francois";
    w.ca_correct_info = "Ren\u00e9e Fran\u00e7ois";
    w.ca_explanation = "The accents of the name were lost";
    w.ca_amp_line_number = "6b";
    w.ca_amp_line_heading = "Material added";
    w.ca_amp_info = "The photographs were also new.";

    // The last digit is a check digit: 1×8 + 2×7 + 3×6 + 4×5 + 5×4 + 6×3 + 7×2 = 112, which leaves
    // 2 when divided by 11, and 11 - 2 = 9. Changing another digit means working it out again.
    w.issn = "1234-5679";
    w.identical_prev_reg = true;
    w.seg_num = 3;
    for (int k = 1; k <= 3; ++k) {
        w.seg_volume = "12", w.seg_number = std::to_string(k), w.seg_issue_date = "Week " + std::to_string(k);
        w.seg_pub_month = 1, w.seg_pub_day = static_cast<std::int16_t>(k), w.seg_pub_year = 2004;
        serialList().store(w, k);
    }
    w.seg_author_address = "Harbour Press Ltd., 9 Quay Street, Halifax";

    w.gdn_type = 2;
    w.gdn_city = "Halifax";
    w.gdn_state = "NS";
    w.gdn_date = "March 2004";
    w.gdn_number_issues = 3;
    w.gdn_edition = "Morning";
    w.gdn_author_address = "Harbour Press Ltd., employer for hire, 9 Quay Street, Halifax";
    w.gdn_author_editing = w.gdn_author_other = true;
    w.gdn_author_other_desc = "Photographs";
    // The first and last issue dates, 3/1/2004 and 3/31/2004, stay within the month that gdn_date
    // names.
    w.gdn_first_month = 3, w.gdn_first_day = 1, w.gdn_first_year = 2004;
    w.gdn_last_month = 3, w.gdn_last_day = 31, w.gdn_last_year = 2004;

    w.grcp_type = 1;
    w.grcp_author_name = "Ren\u00e9e Fran\u00e7ois";
    w.grcp_claimant_name = "Lantern Books Inc.";
    w.number_of_periodicals = 3;
    for (int k = 1; k <= 3; ++k) {
        w.grcp_contribution_title = "Column " + std::to_string(k);
        w.grcp_periodical_title = "The Harbour Gazette";
        w.grcp_volume = "12", w.grcp_number = std::to_string(k), w.grcp_issue_date = "Week " + std::to_string(k);
        w.grcp_pages = "4";
        w.grcp_country = "Canada";
        w.grcp_publication_date_mo = 1, w.grcp_publication_date_day = static_cast<std::int16_t>(k);
        w.grcp_publication_date_year = 2004;
        contributionList().store(w, k);
    }
}

} // namespace

// The work is not cleared first, so a field that no helper sets keeps the caller's value.
// Afterwards the current-record fields still hold the last record stored in each list, such as the
// third author.
void fillAnswers(WorkRecord &w, WorkType type)
{
    // The lists share the current-record fields: each list is stored whole before
    // the next one is written, and every form's own fields are set, whichever form
    // it is, since a form reads only its own.
    basic(w);
    photos(w);
    renewals(w);
    restored(w);
    maskWorks(w);
    others(w);
    contact(w);
    using enum WorkType;
    // Must come after basic(), which writes the general title that this replaces.
    w.title = type == GATT || type == GATTGRP || type == GATTCON ? "Les Lumi\u00e8res du Nord"
              : type == SEG || type == GDN                      ? "The Harbour Gazette"
              : type == MW || type == MWCON                     ? "Orbit 7 signal processor"
                                                                : "The Northern Lights";
    // Overrides basic(), so it must follow it too. Month and day are left alone, which makes the
    // publication date 3/7/1962, and the earlier registration of 1963 still falls after it.
    if (type == GATT || type == GATTGRP) {
        w.published_year = 1962;
        w.published_nation = "France";
        w.prev_reg_number = "A 77001";
        w.prev_reg_year = 1963;
    }
    if (type == SEG)
        w.published_nation = "Canada";
    // None of the helpers reads the type, so it can be set last.
    w.work_type = type;
}

} // namespace tavro::monkey
