#pragma once

// How a reported item was gained or lost.
enum class SourceType { Free = 1, Ads = 2 };
