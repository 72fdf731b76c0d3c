/*
 * Defines the macro that keeps marked platform symbols visible outside their shared library.
 */
#pragma once

#define PLATFORM_API __attribute__((visibility("default")))
