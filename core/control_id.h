// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#pragma once

// Every control of the window, by the name the exercise code uses for it.
//
// The exercise builders and the handlers reach controls only through these
// identifiers: a typed reference per control (ctl::lblRate is a label,
// ctl::txtSpot a text box) so that the compiler refuses, say, setting the text
// of a label. Arrays are addressed by name and index: ctl::lblQuestion(4).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace cambrel {

enum class ControlKind : std::uint8_t { Frame, Label, TextBox, List, Option, Button, Line, Rectangle, Menu };

// name, kind, number of members (1 for a single control), and where the name
// does not say it, what the control shows. The solution panel reads as three
// equation rows (operand X numerator / denominator = result) beside an answer
// block: see solution_panel.h.
// clang-format off
#define CAMBREL_CONTROLS(X)                                                                  \
    X(cmdFormat2, Button, 1)          /* hidden; carries the treasurer formatting run */     \
    X(cmdFormat, Button, 1)           /* hidden; carries the trader formatting run */        \
    X(fraProblem, Frame, 1)                                                                  \
    X(fraQuestion, Frame, 1)                                                                 \
    X(fraProblemType, Frame, 1)                                                              \
    X(fraParameters1, Frame, 1)                                                              \
    X(fraSolution, Frame, 1)                                                                 \
    X(Label8, Label, 1)               /* credit line "Designed by Halvering" */              \
    X(optTreasurers, Option, 1)                                                              \
    X(optTraders, Option, 1)                                                                 \
    X(lblProblem, Label, 2)           /* (0) trader, (1) treasurer problem text */           \
    X(cmdQuestion2, Button, 1)        /* New Question, treasurer mode */                     \
    X(cmdSolution, Button, 1)                                                                \
    X(cmdQuestion1, Button, 1)        /* New Question, trader mode */                        \
    X(lblQuestion, Label, 6)          /* (0)-(3) trader, (4)-(5) treasurer questions */      \
    X(Label2, Label, 1)               /* caption "Today's Date:" */                          \
    X(txtTodaysDate, TextBox, 1)                                                             \
    X(Label4, Label, 1)               /* caption "Number of DAYS Before Payment is Due:" */  \
    X(cboPaymentDays, List, 1)                                                               \
    X(Label3, Label, 1)               /* caption "Due Date:" */                              \
    X(txtDueDate, TextBox, 1)                                                                \
    X(Label5, Label, 1)               /* caption "Spot Rate:" */                             \
    X(txtSpot, TextBox, 1)                                                                   \
    X(lblCurrency, Label, 3)          /* units beside spot, forward and expected spot */     \
    X(Label6, Label, 1)               /* caption "Forward Rate:" */                          \
    X(txtForward, TextBox, 1)                                                                \
    X(Label12, Label, 1)              /* caption "Expected Spot:" */                         \
    X(txtExSpot, TextBox, 1)                                                                 \
    X(lblSalePrice, Label, 1)         /* "Sale Price:" or "Funds:", by mode */               \
    X(txtPrice, TextBox, 1)                                                                  \
    X(lblExporterCurrency, Label, 1)  /* unit beside the price */                            \
    X(Shape1, Rectangle, 1)           /* outline round the countries and deposit rates */    \
    X(lblExporter, Label, 1)                                                                 \
    X(cboExporter, List, 1)                                                                  \
    X(lblImporter, Label, 1)                                                                 \
    X(cboImporter, List, 1)                                                                  \
    X(Label7, Label, 1)               /* heading "Annual Deposit Rates:" */                  \
    X(lblDepositRate2, Label, 1)      /* exporter's country, over its rate */                \
    X(txtDepositRate2, TextBox, 1)    /* exporter's (investor's) deposit rate */             \
    X(lblDepositRate1, Label, 1)      /* importer's country, over its rate */                \
    X(txtDepositRate1, TextBox, 1)    /* importer's (target's) deposit rate */               \
    X(cmdProblem, Button, 1)          /* Problem, trader mode */                             \
    X(cmdProblem2, Button, 1)         /* Problem, treasurer mode */                          \
    X(lblProduct5, Label, 1)          /* row 3 result */                                     \
    X(Line1, Line, 1)                 /* joins row 3's result to the arrow */                \
    X(lblProduct3, Label, 1)          /* row 2 result */                                     \
    X(Line2, Line, 1)                 /* row 3 fraction bar */                               \
    X(lblOperator8, Label, 1)         /* row 3 "=" */                                        \
    X(lblRate3, Label, 1)             /* row 3 numerator */                                  \
    X(lblOperator7, Label, 1)         /* row 3 "X" */                                        \
    X(lblProduct4, Label, 1)          /* row 3 operand */                                    \
    X(lblCurrency5, Label, 1)         /* row 3 denominator */                                \
    X(lblProduct1, Label, 1)          /* row 1 result */                                     \
    X(LineArrow, Line, 5)             /* the arrow into the answer block */                  \
    X(lblOperator6, Label, 1)         /* answer block sign */                                \
    X(lblCurrency3, Label, 1)         /* answer block bottom unit */                         \
    X(lblCurrency2, Label, 1)         /* answer block top unit */                            \
    X(lblAnswer, Label, 1)            /* answer block result */                              \
    X(Line10, Line, 1)                /* answer block rule */                                \
    X(Line8, Line, 1)                 /* row 2 fraction bar */                               \
    X(lblAnnualPeriods, Label, 1)     /* row 2 denominator */                                \
    X(lblDeposit, Label, 1)           /* row 2 numerator */                                  \
    X(lblOperator4, Label, 1)         /* row 2 "=" */                                        \
    X(Line7, Line, 1)                 /* row 1 fraction bar */                               \
    X(lblOperator3, Label, 1)         /* row 2 "X" */                                        \
    X(lblProduct2, Label, 1)          /* row 2 operand */                                    \
    X(lblCurrency1, Label, 1)         /* row 1 denominator */                                \
    X(lblPrice, Label, 1)             /* row 1 operand */                                    \
    X(lblOperator1, Label, 1)         /* row 1 "X" */                                        \
    X(lblRate, Label, 1)              /* row 1 numerator */                                  \
    X(lblOperator2, Label, 1)         /* row 1 "=" */                                        \
    X(lblCaption, Label, 1)           /* the notes under the solution */                     \
    X(lblTop, Label, 1)               /* answer block top amount */                          \
    X(lblBottom, Label, 1)            /* answer block bottom amount */                       \
    X(lblAnswerBox, Label, 1)         /* border round the answer block */                    \
    X(mnuFile, Menu, 1)                                                                      \
    X(mnuExit, Menu, 1)                                                                      \
    X(mnuPrint, Menu, 1)                                                                     \
    X(mnuScreen, Menu, 1)             /* Print Screen */
// clang-format on

enum class ControlId : std::uint8_t {
#define CAMBREL_ENUM(name, kind, count) name,
    CAMBREL_CONTROLS(CAMBREL_ENUM)
#undef CAMBREL_ENUM
        Count
};

inline constexpr int controlIdCount = static_cast<int>(ControlId::Count);

template <ControlKind K>
struct Ref;

// One control: an id, and for members of an array the index (-1 otherwise).
struct Control {
    ControlId id{};
    int index = -1;

    constexpr Control() = default;
    constexpr Control(ControlId controlId, int arrayIndex = -1)
        : id(controlId), index(arrayIndex) {}  // NOLINT
    // Any typed reference is a control.
    template <ControlKind K>
    constexpr Control(Ref<K> ref) : id(ref.id), index(ref.index)  // NOLINT(google-explicit-constructor)
    {
    }

    friend constexpr bool operator==(Control, Control) = default;
    friend constexpr auto operator<=>(Control, Control) = default;
};

// A list of controls of any kinds: ControlList{ctl::lblTop, ctl::Line10}.
using ControlList = std::initializer_list<Control>;

std::string_view controlName(ControlId id);
ControlKind controlKind(ControlId id);
int controlCount(ControlId id);  // array size, 1 for single controls

// The object name of a control in the window: its name, or name_index for an
// array member ("lblQuestion_4", "LineArrow_0").
std::string objectName(Control c);

// A reference to one control of a known kind.
template <ControlKind K>
struct Ref {
    ControlId id;
    int index = -1;
};

// A control array of a known kind; call it with an index to get a member.
template <ControlKind K>
struct ArrayRef {
    ControlId id;
    int size;
    constexpr Ref<K> operator()(int i) const { return {id, i}; }
};

using FrameRef = Ref<ControlKind::Frame>;
using LabelRef = Ref<ControlKind::Label>;
using TextBoxRef = Ref<ControlKind::TextBox>;
using ListRef = Ref<ControlKind::List>;
using OptionRef = Ref<ControlKind::Option>;
using ButtonRef = Ref<ControlKind::Button>;
using LineRef = Ref<ControlKind::Line>;

namespace detail {
template <ControlKind K, int N>
struct RefFor {
    using type = ArrayRef<K>;
    static constexpr type make(ControlId id) { return {id, N}; }
};
template <ControlKind K>
struct RefFor<K, 1> {
    using type = Ref<K>;
    static constexpr type make(ControlId id) { return {id, -1}; }
};
}  // namespace detail

namespace ctl {
#define CAMBREL_REF(name, kind, count)                                     \
    inline constexpr detail::RefFor<ControlKind::kind, count>::type name = \
        detail::RefFor<ControlKind::kind, count>::make(ControlId::name);
CAMBREL_CONTROLS(CAMBREL_REF)
#undef CAMBREL_REF
}  // namespace ctl

}  // namespace cambrel
