#pragma once

// What `krolowe --help` prints: the ways to start the program and what each does.
const char* usage_text();
