// Every field a writer fills exists in the blank form it names: a check box for
// "Yes" and "Off", a text field for any other value.

#include <gtest/gtest.h>

#include "core/forms.h"
#include "output/plan.h"
#include "output/print_buttons.h"
#include "pdf_readers.h"

namespace tavro {
namespace {

// Builds one heavily filled record for each work type, lets the planner turn it into sheets, and
// holds every field of those sheets against the description of the blank the sheet names. Names
// and kinds are compared, not the printed result.
TEST(WriterNames, EveryWrittenFieldIsInItsBlank)
{
    for (WorkType type : kForms) {
        WorkRecord w;
        w.work_type = type;
        w.num_authors = 8;
        w.title_con = w.claimant_con = w.derivative_con = true;
        w.grcp_attached = true;
        w.number_of_periodicals = 20;
        w.va_group_photo = true;
        w.number_of_photographs = 20;
        w.num_renewal_claimants = 9;
        w.num_group_renewals = 20;
        w.re_orig_reg = 1;
        w.re_pub_mo = w.re_reg_mo = 1;
        w.corr_city = w.corr_state = w.corr_zip = "x";
        w.re_cert = 2;
        w.rea_deposit = 2;
        w.published = w.prev_registration = w.commercial_exploit = w.identical_prev_reg = true;
        w.g_desc_sound = w.gattgrp_literary = w.gattgrp_musical = w.gattgrp_dramatic = w.gattgrp_pantomime =
            w.gattgrp_pictorial = w.gattgrp_motion = w.gattgrp_architectural = w.gattgrp_sound = true;
        w.g_number_of_authors = 5;
        w.gattcon_type_authors = w.gattcon_type_owners = w.gattcon_type_limitation = w.gattcon_type_titles = true;
        w.gattcon_owner_names = "x";
        w.gattcon_limitation = "y";
        w.gattgrp_number_of_titles = 13;
        w.mwcon_deposit = w.mwcon_contribution = "z";
        w.num_mw_owners = 6;
        w.seg_num = 15;
        w.gdn_author_editing = w.gdn_author_compilation = w.gdn_author_text = w.gdn_author_other = true;
        w.ca_continuation = 1;
        // The plan and the kinds are both worked out from the record, so every count and flag has
        // to be set above this point.
        output::Plan plan = output::planSheets(w);
        const auto kinds = output::conKinds(w);
        for (int k = 1; k <= output::kSlots; ++k) {
            auto slot = output::sheetForSlot(w, plan, kinds, k);
            // Slots count from 1, and one without a sheet for this record is passed over.
            if (!slot)
                continue;
            const std::string &pdf = slot->sheet.pdfName;
            // Dropping four characters turns "formtx.pdf" into "formtx.fields". A description that
            // cannot be opened gives an empty map, so the sheet's first field fails the lookup.
            auto described = test::describedFields(std::string(TAVROLUNE_FORM_DESCRIPTIONS) + "/" +
                                                   pdf.substr(0, pdf.size() - 4) + ".fields");
            for (const output::FieldValue &f : slot->sheet.fields) {
                SCOPED_TRACE(pdf + " field \"" + f.name + "\"");
                auto found = described.find(f.name);
                // Ends the whole test, since the iterator is dereferenced next.
                ASSERT_NE(found, described.end());
                const bool box = found->second.kind == test::FieldKind::Check;
                // Holds both ways: "Yes" in a text field fails, and so does an empty value in a
                // check box.
                EXPECT_EQ(box, f.value == "Yes" || f.value == "Off");
            }
        }
    }
}

} // namespace
} // namespace tavro
