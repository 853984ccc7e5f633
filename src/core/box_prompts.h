#pragma once
// The texts some boxes start with in place of an answer. The citizenship and
// domicile boxes, and the nation box of a group of serials, show the word
// "Country"; each agent box shows a prompt for the name of the one the agent acts
// for. A box left showing its text holds no answer: the pages' checks refuse it,
// and the sheets print it empty. The same words typed into any other box are an
// answer like any other.

#include <string_view>

namespace tavro::prompt {

inline constexpr std::string_view kCountry = "Country";

// The agent boxes: of the basic forms and Form CA, of Form RE, of Form GATT.
inline constexpr std::string_view kClaimantPrincipal = "Name of Author or Other Copyright Claimant";
inline constexpr std::string_view kRenewalPrincipal = "Name of Renewal Claimant";
inline constexpr std::string_view kRestoredPrincipal = "Name of Author or Owner of U.S. copyright";

} // namespace tavro::prompt
