#pragma once

// What the colour and highlight dialogs enter in the style tables when they are built, before
// any document is read. Afterwards combining a colour with Ov_Black (the solid fill) or
// Ov_Line_1 (the plain line) gives the colour's own style back, a plain colour takes apart
// into (Ov_Line_1, colour), and the palette, the highlight colours, the patterns and the
// line styles have their words. Each procedure runs once; a second call does nothing.

// The colour dialog's entries: for each palette square in order, (Ov_Black, square) and then
// (Ov_Line_1, square) combine to the square, which takes apart into the last of them and is
// named by the palette; then the words " diamond", " checkered" and " circled" of
// Ov_Diamond_Stipple and the two stipple styles (made here). The palette's styles are
// registered for documents as "PALETTE_COLOR" with the square's number, the stipple styles
// as "CHECKER" and "CIRCLE" (in the default load/save context).
void enter_color_dialog_styles();

// The highlight dialog's entries: the words of Ov_Yellow, Ov_Cyan, Ov_Purple, Ov_Green,
// Ov_Red and Ov_Blue; for each of them in that order (Ov_Line_1, colour) combines to the
// colour, which takes apart into it; then the words " thick", " thicker", " very thick",
// " dotted" and " dashed" of Ov_Line_2, Ov_Line_4, Ov_Line_8, Ov_Dotted_Line and
// Ov_Dashed_Line.
void enter_highlight_dialog_styles();
