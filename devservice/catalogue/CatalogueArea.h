#pragma once

#include "devservice/frame/Service.h"

/// The endpoints that show the demo catalogue, one function to a file.
namespace devservice {

/// The XML pages: home, rank boards, categories, artists, albums, song lists, stations and the special zone.
void addCataloguePages(Service& service);
/// The JSON around them: banners, details and the daily recommendation.
void addDetails(Service& service);
/// Search and its suggestions.
void addSearch(Service& service);
/// The songs of stations, and the programmes of the anchor radio.
void addRadio(Service& service);
/// Play addresses, audio, qualities and lyrics.
void addSongs(Service& service);
/// Picture look-ups and the pictures themselves.
void addPictures(Service& service);

} // namespace devservice
