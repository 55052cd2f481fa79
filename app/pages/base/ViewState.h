#pragma once

/// What a page, or one of its tabs, has to show.
enum class ViewState { Content = 0, NetworkError = 1, Loading = 2, Empty = 3 };
