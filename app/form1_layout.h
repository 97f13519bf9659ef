/*
 * Declares access to the main window's single, read-only layout table.
 */
#pragma once

#include "form_layout.h"

const FormLayout& form1_layout();
