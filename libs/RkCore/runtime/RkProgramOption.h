#pragma once

// How the program was started: the run option that the command-line option
// "programmode" (or "clearsettings") chooses and the basis settings keep for
// the run. Only the first letter of the option's value counts.
enum RkProgramOption : int {
    PROGRAM_OPTION_NORMAL = 0,                   // any other letter, n, d or an empty value
    PROGRAM_OPTION_MASTER_MODE = 1,              // m
    PROGRAM_OPTION_PRICE_UPDATE = 2,             // p: automatic price update
    PROGRAM_OPTION_INTERACTIVE = 3,              // i
    PROGRAM_OPTION_RESTORE_FACTORY_SETTINGS = 4, // f
    PROGRAM_OPTION_INSTALL_UPDATE = 5,           // u
    PROGRAM_OPTION_RANKING_DISPLAY = 6,          // r: rankings, saliency maps and faces in photo views
    PROGRAM_OPTION_SAMPLE_EDIT = 7,              // s
    PROGRAM_OPTION_USER_LAYOUTS_AS_MASTER = 8,   // l
    PROGRAM_OPTION_BOOK_PROPOSAL = 9,            // b: no dialogs are allowed
    PROGRAM_OPTION_PREVIEW_CREATION = 10,        // t: previews while projects load
    PROGRAM_OPTION_CUSTOM_PLACEHOLDER = 11,      // g
    PROGRAM_OPTION_ACCESSIBILITY_PAGE = 12,      // h: the preferences offer the accessibility page
};
