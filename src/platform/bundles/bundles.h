#pragma once
//------------------------------------------------------------------------------
// bundles - asset bundles: zip archives of named assets, their manifest,
// downloads, and the packing of bundles from a folder
//
// HEADERS:
//   archive.h          reading (checked) and writing zip archives
//   sha256.h           the content hash the manifest lists
//   manifest.h         bundles, their hashes and dependencies (JSON)
//   asset.h            the assets a bundle holds (templates, scenes, sounds, text)
//   template_reader.h  object templates and scenes from JSON
//   asset_bundle.h     one opened bundle
//   download.h         a non-blocking download (file, http, https) on its own thread
//   bundle_download.h  a bundle downloaded, hash-checked and opened off the main thread
//   pack.h             packing bundles and their manifest from a folder
//
// DEPENDENCIES:
//   engine             object templates, the log
//   nlohmann-json      manifest, templates
//   libzip, libcurl, OpenSSL (libcrypto): private to this module
//
// NOTES:
//   Called from the main thread only; a download runs its transfer (and a
//   bundle download its hash check and archive reading) on a thread of its
//   own, which touches nothing but the download. Everything read here is
//   outside input: archives, manifests and templates are checked and
//   refused whole with an error text; nothing here throws or crashes on bad
//   bytes.
//------------------------------------------------------------------------------
#include "platform/bundles/archive.h"
#include "platform/bundles/asset.h"
#include "platform/bundles/asset_bundle.h"
#include "platform/bundles/bundle_download.h"
#include "platform/bundles/download.h"
#include "platform/bundles/manifest.h"
#include "platform/bundles/pack.h"
#include "platform/bundles/sha256.h"
#include "platform/bundles/template_reader.h"
