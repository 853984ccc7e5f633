// The mask-work forms: Form MW with its first owner, and the Form MW/CON sheets
// that continue its nature texts and carry two further owners each.

#include "core/lists.h"
#include "address.h"
#include "fdf.h"
#include "writers.h"

namespace tavro::output {

namespace {

// An owner's line, countries and derivation box under the names of an owner
// block; `suffix` is empty for Form MW's own block and the first MW/CON block.
void addOwner(Sheet &sheet, WorkRecord &w, int owner, const std::string &line, const std::string &suffix)
{
    mwOwnerList().load(w, owner);
    sheet.add(line, formatAddress(mwOwnerAddress(w), AddressStyle::MaskWorkOwner));
    sheet.add("citizen" + suffix, blankCountryPlaceholder(w.mw_owner_nationality));
    sheet.add("domiciled" + suffix, blankCountryPlaceholder(w.mw_owner_domicile));
    static const char *const derivations[3] = {"deriva", "derivb", "derivc"};
    if (w.mw_derivation >= 1 && w.mw_derivation <= 3)
        sheet.add(derivations[w.mw_derivation - 1] + suffix, "Yes");
}

} // namespace

Sheet writeMwForm(WorkRecord w)
{
    Sheet sheet{"formmw.pdf", {}, {}};
    sheet.add("title", w.title);
    sheet.add("nature_dep", w.nature_of_deposit);
    addOwner(sheet, w, 1, "owners", "");
    if (w.commercial_exploit) {
        sheet.add("comm_month", number(w.exploit_month));
        sheet.add("comm_day", number(w.exploit_day));
        sheet.add("comm_year", number(w.exploit_year));
        sheet.add("comm_nation", blankCountryPlaceholder(w.exploit_nation));
        sheet.add("exp_citizen", blankCountryPlaceholder(w.exploit_nationality));
        sheet.add("exp_domiciled", blankCountryPlaceholder(w.exploit_domicile));
    }
    sheet.add("nature", w.mw_contribution);

    // The contact: the second address line carries the city, state and ZIP code.
    using enum ContactPart;
    static const ContactBox contact[] = {
        {Name, "cont_name"}, {PhoneArea, "cont_areacode"}, {PhoneNumber, "cont_phone"},
        {AddressLine, "cont_addr", AddressStyle::ContactStreet},
        {AddressLine, "cont_addr1", AddressStyle::ContactSecondLine},
        {FaxArea, "cont_faxarea"}, {FaxNumber, "cont_fax"}, {Email, "cont_email"},
        {DepositName, "dep_name"}, {DepositAccount, "dep_no"},
    };
    addContact(sheet, w, contact);
    sheet.add("typed_sig", w.app_name);
    addMailingAddress(sheet, w, {"cert_name", "cert_addr", "cert_citystate"});
    return sheet;
}

Sheet writeMwConSheet(WorkRecord w, int part, int ownerOffset)
{
    Sheet sheet{"formmwc.pdf", {}, {}};
    sheet.add("title", w.title);
    // Every sheet names the application by its first owner.
    mwOwnerList().load(w, 1);
    sheet.add("owners", formatAddress(mwOwnerAddress(w), AddressStyle::MaskWorkOwner));
    if (part == 1)
        sheet.add("add", "2.Nature of Deposit- " + w.mwcon_deposit);
    else if (part == 2)
        sheet.add("add", "8.Nature of Contribution- " + w.mwcon_contribution);
    const int o = ownerOffset, n = w.num_mw_owners;
    if (n > o)
        addOwner(sheet, w, o + 1, "owners1", "");
    if (n - o > 1)
        addOwner(sheet, w, o + 2, "owners2", "2");
    return sheet;
}

} // namespace tavro::output
