#pragma once
// Addresses as the sheets print them. An address is read from the record into its
// parts; each place on a sheet that prints one names its style, and one formatter
// prints every style from a small table. The styles keep each blank form's own
// punctuation and blanks, the odd ones included: the sheets were laid out for them.

#include <string>
#include <string_view>

#include "core/work_record.h"

namespace tavro::output {

// The parts of an address as they were typed; a part the record has none of is empty.
struct Address {
    std::string_view org, name, street1, street2, apt, city, state, zip, country;
};

// The places that print an address, each in its own style.
enum class AddressStyle {
    Claimant,          // a claimant in a main form's space 4: "1 Main, Austin, TX 78701"
    SecondClaimant,    // the second claimant there, with a blank after the state
    ConClaimant,       // the first claimant in a CON sheet's header: "1 Main, Austin, TX 78701 "
    LaterConClaimant,  // the second and third there: "1 Main / Reno, NV "
    Correspondence,    // name, street line and city line, one to a line
    StreetLine,        // "1 Main St, Rear # 4"
    CityLine,          // "Austin, TX  78701"
    ContactStreet,     // the first line of a mask-work contact: "1 Main St # 4"
    ContactSecondLine, // the second line of a contact: "Rear, Austin, TX  78701"
    SerialContact,     // the contact of a group of serials: every part, even empty
    PublicationPlace,  // where a newspaper is published: "Austin, TX"
    MaskWorkOwner,     // an owner of a mask work, organisation and name first, on one line
    RenewalClaimant,   // a renewal claimant: two blanks between the parts
    RenewalHeader,     // a renewal claimant named in an RE/CON sheet's header, name first
};

std::string formatAddress(const Address &address, AddressStyle style);

// Claimant 1, 2 or 3 of the basic forms.
Address claimantAddress(const WorkRecord &work, int number);
// The correspondent, and the certificate's mailing address.
Address correspondentAddress(const WorkRecord &work);
Address mailingAddress(const WorkRecord &work);
// The mask-work owner and the renewal claimant last loaded from their lists.
Address mwOwnerAddress(const WorkRecord &work);
Address renewalClaimantAddress(const WorkRecord &work);

} // namespace tavro::output
