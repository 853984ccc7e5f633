#pragma once
// The three copyright claimants of the basic forms: where each one's answers live
// in the work record, part by part, in the order of the claimant page's boxes.

#include "work_record.h"

namespace tavro {

struct ClaimantFields {
    using Text = std::string WorkRecord::*;
    Text org, name, street1, street2, apt, city, state, zip, country;
};

inline constexpr ClaimantFields kClaimantFields[3] = {
    {&WorkRecord::claimant1_org, &WorkRecord::claimant1_name, &WorkRecord::claimant1_addr_street1,
     &WorkRecord::claimant1_addr_street2, &WorkRecord::claimant1_addr_apt,
     &WorkRecord::claimant1_addr_city, &WorkRecord::claimant1_addr_state,
     &WorkRecord::claimant1_addr_zip, &WorkRecord::claimant1_addr_country},
    {&WorkRecord::claimant2_org, &WorkRecord::claimant2_name, &WorkRecord::claimant2_addr_street1,
     &WorkRecord::claimant2_addr_street2, &WorkRecord::claimant2_addr_apt,
     &WorkRecord::claimant2_addr_city, &WorkRecord::claimant2_addr_state,
     &WorkRecord::claimant2_addr_zip, &WorkRecord::claimant2_addr_country},
    {&WorkRecord::claimant3_org, &WorkRecord::claimant3_name, &WorkRecord::claimant3_addr_street1,
     &WorkRecord::claimant3_addr_street2, &WorkRecord::claimant3_addr_apt,
     &WorkRecord::claimant3_addr_city, &WorkRecord::claimant3_addr_state,
     &WorkRecord::claimant3_addr_zip, &WorkRecord::claimant3_addr_country},
};

// The fields of claimant 1, 2 or 3.
inline const ClaimantFields &claimantFields(int number)
{
    return kClaimantFields[number - 1];
}

} // namespace tavro
