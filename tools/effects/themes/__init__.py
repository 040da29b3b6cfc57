"""One module per theme's effect folder; each defines FOLDER and effects() (name -> prefab)."""
