// Form RE, the renewal application; its Addendum; and the Form RE/CON sheets that
// carry the renewal claimants and group works Form RE has no room for.

#include <algorithm>

#include "core/box_prompts.h"
#include "core/forms.h"
#include "core/lists.h"
#include "address.h"
#include "fdf.h"
#include "writers.h"

namespace tavro::output {

namespace {

// The first claimant as the RE/CON header names the application: name and address.
// With no claimant counted the list may still hold one entered and then counted
// away, and the current record the one last edited; neither is printed.
std::string firstClaimantLine(WorkRecord &w)
{
    if (w.num_renewal_claimants >= 1)
        reclaimantList().load(w, 1);
    else
        reclaimantList().clearFields(w);
    return formatAddress(renewalClaimantAddress(w), AddressStyle::RenewalHeader);
}

} // namespace

Sheet writeReForm(WorkRecord w)
{
    Sheet sheet{"formre.pdf", {}, {}};

    // Space 1: the first three renewal claimants.
    static const char *const claimantRows[3] = {"a", "b", "c"};
    for (int k = 1; k <= std::min<int>(3, w.num_renewal_claimants); ++k) {
        reclaimantList().load(w, k);
        const std::string row = std::string("renewclaim ") + claimantRows[k - 1];
        sheet.add(row + " name", w.reclaimant_name);
        sheet.add(row + " addr", formatAddress(renewalClaimantAddress(w), AddressStyle::RenewalClaimant));
        sheet.add(row + " as", w.reclaimant_claiming_as);
    }

    // Space 2 and 3: the work, its original registration. The issue date prints as
    // entered, with or without a volume or number.
    sheet.add("title of work", w.title);
    sheet.add("renewable matter", w.renewable_matter);
    sheet.add("title of collective work", w.collective_title);
    sheet.add("volume", w.ser_volume);
    sheet.add("number", w.ser_number);
    sheet.add("issue date", w.ser_issue_date);
    sheet.add("authors of renewable work", w.re_renewable_name);
    sheet.add("orig registration no", w.re_orig_reg_number);
    sheet.add("orig copyright claimant", w.re_orig_claimant);
    // Only the date of the form the registration was made in: the page keeps the
    // other form's date, so that a change of mind loses nothing, but the user
    // withdrew it.
    if (w.re_published_form && w.re_pub_mo != 0)
        sheet.add("date of publication", formatDate(w.re_pub_mo, w.re_pub_day, w.re_pub_year));
    if (!w.re_published_form && w.re_reg_mo != 0)
        sheet.add("date of registration", formatDate(w.re_reg_mo, w.re_reg_day, w.re_reg_year));

    // Space 4: the first four works of a group renewal, under the blank's own names.
    struct WorkRow {
        const char *title, *periodical, *volume, *number, *issue, *registration;
    };
    static const WorkRow workRows[4] = {
        {"title of contribution", "renewal for group works a", "volume a", "number a", "issue date a",
         "registration number a"},
        {"title of contribution b", "renewal of group works b", "volume b", "number b ", "issue date b",
         "registration number b"},
        {"title of contribution c", "renewal for group works c", "volume c", "number c", "issue date c",
         "registration number c"},
        {"title of contribution d", "renewal of group of works d", "volume d", "number d", "issue date d",
         "registration number d"},
    };
    for (int k = 1; k <= std::min<int>(4, w.num_group_renewals); ++k) {
        groupRenewalList().load(w, k);
        const WorkRow &r = workRows[k - 1];
        sheet.add(r.title, w.re_contribution_title);
        sheet.add(r.periodical, w.re_periodical_title);
        sheet.add(r.volume, w.re_volume);
        sheet.add(r.number, w.re_number);
        sheet.add(r.issue, w.re_issue_date);
        sheet.add(r.registration, w.re_registration_number);
    }

    // Spaces 5 and 6: deposit account and correspondence; the city, state and ZIP
    // code each in a box of their own, only when typed.
    using enum ContactPart;
    static const ContactBox contact[] = {
        {DepositName, "deposit account name"}, {DepositAccount, "account number"},
        {Name, "corr_name"}, {AddressLine, "corr_addr", AddressStyle::StreetLine},
        {City, "corr_city"}, {State, "corr_state"}, {Zip, "corr_zip"},
        {Phone, "phone number"}, {Fax, "fax number"}, {Email, "email"},
    };
    addContact(sheet, w, contact);

    // Space 7: a box only for the choice made; the principal only for the agent.
    sheet.box("claimant", w.re_cert == 1);
    sheet.box("agent", w.re_cert == 2);
    if (w.re_cert == 2)
        sheet.add("agent of", blankPrincipalPrompt(w.cert_name, prompt::kRenewalPrincipal));
    sheet.add("typed name", w.app_name);
    sheet.add("date", w.app_date);

    // Space 8.
    addMailingAddress(sheet, w);
    return sheet;
}

Sheet writeReaForm(WorkRecord w)
{
    Sheet sheet{"formrea.pdf", {}, {}};
    sheet.add("title of work", w.rea_title);
    sheet.add("name of authors", w.rea_author_name);
    sheet.add("citizenship/domicile", blankCountryPlaceholder(w.rea_author_nationality_domicile));
    sheet.add("date", formatDate(w.rea_published_month, w.rea_published_day, w.rea_published_year));
    sheet.add("nation", blankCountryPlaceholder(w.rea_published_nation));
    sheet.add("manufacturing country", w.rea_manufacture_country);
    sheet.add("manufacturing process", w.rea_manufacture_processes);
    // The deposit boxes: one complete copy (A), or a reason why not (B); neither
    // while no choice was made.
    sheet.box("A", w.rea_deposit == 1);
    sheet.box("B", w.rea_deposit == 2);
    if (w.rea_deposit == 2)
        sheet.add("reason", w.rea_deposit_reason);
    sheet.add("phone_no", w.rea_daytime_phone);
    sheet.add("fax_no", w.rea_fax);
    sheet.add("email", w.rea_email);
    return sheet;
}

Sheet writeReConSheet(WorkRecord w, int reclaimantsPrinted, int groupRenewalsPrinted)
{
    Sheet sheet{"formrec.pdf", {}, {}};
    const int b = reclaimantsPrinted, c = w.num_renewal_claimants;
    const int d = groupRenewalsPrinted, works = w.num_group_renewals;

    // Claimants, numbered by their place on this sheet.
    for (int i = 1; i <= std::min(c - b, 6); ++i) {
        reclaimantList().load(w, b + i);
        const std::string place = std::to_string(i), block = "B" + place;
        sheet.add("no. " + place, place);
        sheet.add(block + " name", w.reclaimant_name);
        sheet.add(block + " address",
                  formatAddress(renewalClaimantAddress(w), AddressStyle::RenewalClaimant));
        sheet.add(block + " as", w.reclaimant_claiming_as);
    }

    // Works, numbered by their place in the whole group, on every sheet alike.
    for (int j = 1; j <= std::min(works - d, 12); ++j) {
        groupRenewalList().load(w, d + j);
        const std::string s = j == 1 ? "" : " " + std::to_string(j);
        sheet.add("no " + std::to_string(j), number(d + j));
        sheet.add("title of contribution" + (j >= 4 ? " " + s : s), w.re_contribution_title);
        sheet.add("title of periodical" + s, w.re_periodical_title);
        sheet.add("volume" + s, w.re_volume);
        sheet.add("number" + s, w.re_number);
        sheet.add("issue date" + s, w.re_issue_date);
        sheet.add(j == 12 ? std::string("date of pub12") : "date of pub" + s,
                  formatDate(w.re_publication_date_mo, w.re_publication_date_day, w.re_publication_date_year));
        sheet.add("registration number" + s, w.re_registration_number);
    }

    sheet.add("title", w.title);
    // Form RE/CON on its own names the claimant its user typed for the header,
    // when there is one; otherwise the first renewal claimant.
    if (w.work_type == WorkType::RECON && !trimmed(w.recon_claimant1).empty())
        sheet.add("claim1", w.recon_claimant1);
    else
        sheet.add("claim1", firstClaimantLine(w));
    addMailingAddress(sheet, w);
    return sheet;
}

} // namespace tavro::output
