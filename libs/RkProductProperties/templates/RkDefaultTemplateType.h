#pragma once

// The kind of a default template of a page.
enum RkDefaultTemplateType {
    DefaultLayout = 0,
    DefaultBackground = 1,
    DefaultDesign = 2,
};
