// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Which label names which input, for a screen reader, the same in every
// face of the program. The solution panel's sentences are those of
// service/panel_sentences.h.

#include <array>
#include <string_view>

#include "core/controls.h"

namespace cambrel {

struct CaptionedInput {
    LabelRef label;
    Control input;
};

// Each input with the label that captions it on the form.
inline constexpr std::array captionedInputs{
    CaptionedInput{ctl::Label2, ctl::txtTodaysDate},
    CaptionedInput{ctl::Label4, ctl::cboPaymentDays},
    CaptionedInput{ctl::Label3, ctl::txtDueDate},
    CaptionedInput{ctl::Label5, ctl::txtSpot},
    CaptionedInput{ctl::Label6, ctl::txtForward},
    CaptionedInput{ctl::Label12, ctl::txtExSpot},
    CaptionedInput{ctl::lblSalePrice, ctl::txtPrice},
    CaptionedInput{ctl::lblExporter, ctl::cboExporter},
    CaptionedInput{ctl::lblImporter, ctl::cboImporter},
    CaptionedInput{ctl::lblDepositRate2, ctl::txtDepositRate2},
    CaptionedInput{ctl::lblDepositRate1, ctl::txtDepositRate1},
};

// The deposit-rate labels name only a country («US:»); the heading over both
// boxes says what they hold.
inline constexpr LabelRef depositRatesHeading = ctl::Label7;
inline constexpr std::array headedInputs{Control(ctl::txtDepositRate2), Control(ctl::txtDepositRate1)};

// Each box with the label beside it that gives its unit: the box is
// described by that unit as it is said (spokenUnit in
// service/panel_sentences.h).
struct UnitOfBox {
    LabelRef unit;
    TextBoxRef box;
};

inline constexpr std::array unitsOfBoxes{
    UnitOfBox{ctl::lblCurrency(0), ctl::txtSpot},
    UnitOfBox{ctl::lblCurrency(1), ctl::txtForward},
    UnitOfBox{ctl::lblCurrency(2), ctl::txtExSpot},
    UnitOfBox{ctl::lblExporterCurrency, ctl::txtPrice},
};

// The payment days are heard with the due date they give: «due 7/24/97».
inline constexpr std::string_view dueDatePrefix = "due ";

}  // namespace cambrel
