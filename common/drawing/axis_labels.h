// The value labels of a graph's y axis: money without cents, or whole percents.
#pragma once
#include <cstddef>

// Room for the label of any float, the largest one's digits and commas included.
constexpr std::size_t AXIS_LABEL_SIZE = 72;

// Where a negative money label puts its minus sign: before the currency symbol ("-$3,000", the graph
// programs' axes) or between the symbol and the digits ("$-3,000", the planner's graphs, as its lists show money).
enum class AxisSign { before_symbol, after_symbol };

// The label of value v as the axis shows it: "$2,000" and "-$3,000" or "$-3,000" (the cents cut off), or with
// `percent` "50%" and "-25%". Returns false, leaving `label` empty, for a label the axis leaves out: the money
// label of 0. A value that is not finite labels as 0.
bool format_axis_label(float v, bool percent, AxisSign sign, char* label, std::size_t size);

// The full text the label is cut from (cents and all): what the width of the axis labels is measured on.
void format_axis_label_text(float v, bool percent, AxisSign sign, char* text, std::size_t size);
