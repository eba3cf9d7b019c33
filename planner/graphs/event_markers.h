// The labels of the events that start, end, are paid off or sold at an age the user points at on a graph.
#pragma once
#include "platform/drawing.h"

#include <cstdint>

constexpr int MARKER_LABEL_LIMIT = 150;  // one entry per event list line, and per labelled age

// Which events are labelled since the markers were last cleared (the whole start age, by list line), and the
// ages pointed at on the screen, which a print of the graph labels again.
extern int16_t g_event_labelled[MARKER_LABEL_LIMIT];
extern int16_t g_marker_ages[MARKER_LABEL_LIMIT];
extern int16_t g_marker_age_count;
extern int16_t g_marker_labels_started;
extern int32_t g_marker_label_y;

// Selects the font of the graph's boxed labels in `face`: a little smaller than the graph's lines (smaller still
// on a page) and lighter on paper.
void select_graph_label_font(DrawSurface* s, const char* face);

// Labels the events of whole age `age` on the current plot: the name where it starts (green frame), "-Payoff"
// and "-Sell" (or "-Sell Asset") labels of mortgages and loans, the name where another event ends (red); each
// event once until the markers are cleared. Labels run down the plot and start again at its top.
void draw_event_markers(DrawSurface* s, int age);

// Forgets every label and pointed age.
void clear_event_markers();

// The labels a printed graph draws again: the markers cleared, then every age pointed at on the screen.
void replay_event_markers(DrawSurface* s);
