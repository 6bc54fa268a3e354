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

// name, kind, number of members (1 for a single control)
#define CAMBREL_CONTROLS(X)          \
    X(cmdFormat2, Button, 1)         \
    X(cmdFormat, Button, 1)          \
    X(fraProblem, Frame, 1)          \
    X(fraQuestion, Frame, 1)         \
    X(fraProblemType, Frame, 1)      \
    X(fraParameters1, Frame, 1)      \
    X(fraSolution, Frame, 1)         \
    X(Label8, Label, 1)              \
    X(optTreasurers, Option, 1)      \
    X(optTraders, Option, 1)         \
    X(lblProblem, Label, 2)          \
    X(cmdQuestion2, Button, 1)       \
    X(cmdSolution, Button, 1)        \
    X(cmdQuestion1, Button, 1)       \
    X(lblQuestion, Label, 6)         \
    X(Label2, Label, 1)              \
    X(txtTodaysDate, TextBox, 1)     \
    X(Label4, Label, 1)              \
    X(cboPaymentDays, List, 1)       \
    X(Label3, Label, 1)              \
    X(txtDueDate, TextBox, 1)        \
    X(Label5, Label, 1)              \
    X(txtSpot, TextBox, 1)           \
    X(lblCurrency, Label, 3)         \
    X(Label6, Label, 1)              \
    X(txtForward, TextBox, 1)        \
    X(Label12, Label, 1)             \
    X(txtExSpot, TextBox, 1)         \
    X(lblSalePrice, Label, 1)        \
    X(txtPrice, TextBox, 1)          \
    X(lblExporterCurrency, Label, 1) \
    X(Shape1, Rectangle, 1)          \
    X(lblExporter, Label, 1)         \
    X(cboExporter, List, 1)          \
    X(lblImporter, Label, 1)         \
    X(cboImporter, List, 1)          \
    X(Label7, Label, 1)              \
    X(lblDepositRate2, Label, 1)     \
    X(txtDepositRate2, TextBox, 1)   \
    X(lblDepositRate1, Label, 1)     \
    X(txtDepositRate1, TextBox, 1)   \
    X(cmdProblem, Button, 1)         \
    X(cmdProblem2, Button, 1)        \
    X(lblProduct5, Label, 1)         \
    X(Line1, Line, 1)                \
    X(lblProduct3, Label, 1)         \
    X(Line2, Line, 1)                \
    X(lblOperator8, Label, 1)        \
    X(lblRate3, Label, 1)            \
    X(lblOperator7, Label, 1)        \
    X(lblProduct4, Label, 1)         \
    X(lblCurrency5, Label, 1)        \
    X(lblProduct1, Label, 1)         \
    X(LineArrow, Line, 5)            \
    X(lblOperator6, Label, 1)        \
    X(lblCurrency3, Label, 1)        \
    X(lblCurrency2, Label, 1)        \
    X(lblAnswer, Label, 1)           \
    X(Line10, Line, 1)               \
    X(Line8, Line, 1)                \
    X(lblAnnualPeriods, Label, 1)    \
    X(lblDeposit, Label, 1)          \
    X(lblOperator4, Label, 1)        \
    X(Line7, Line, 1)                \
    X(lblOperator3, Label, 1)        \
    X(lblProduct2, Label, 1)         \
    X(lblCurrency1, Label, 1)        \
    X(lblPrice, Label, 1)            \
    X(lblOperator1, Label, 1)        \
    X(lblRate, Label, 1)             \
    X(lblOperator2, Label, 1)        \
    X(lblCaption, Label, 1)          \
    X(lblTop, Label, 1)              \
    X(lblBottom, Label, 1)           \
    X(lblAnswerBox, Label, 1)        \
    X(mnuFile, Menu, 1)              \
    X(mnuExit, Menu, 1)              \
    X(mnuPrint, Menu, 1)             \
    X(mnuScreen, Menu, 1)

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
