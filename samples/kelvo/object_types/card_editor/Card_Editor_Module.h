#pragma once

// The card editor's module: when the toolkit starts it installs the card editor's procedures
// into the shell's hooks (shell/Card_Editor_Hooks.h), and puts the hooks' defaults back when
// the toolkit stops. A program that has a card editor refers to this entry, so that the
// linker keeps the module:
//
//     [[gnu::used]] Ov_Module_Init_Entry* const* const card_editor_link = &Card_Editor_Module;

class Ov_Module_Init_Entry;

extern Ov_Module_Init_Entry* const Card_Editor_Module;
