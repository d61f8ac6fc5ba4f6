// Anchors the resource objects of this library.
