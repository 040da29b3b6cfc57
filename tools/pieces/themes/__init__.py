"""One module per theme's pieces; each defines ROOT and pieces() (see theme_pieces.py)."""
