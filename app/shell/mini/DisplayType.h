#pragma once

/// What the mini player shows below its face.
enum class DisplayType { FaceOnly = 0, List = 1, Lyric = 2, Cover = 3 };
